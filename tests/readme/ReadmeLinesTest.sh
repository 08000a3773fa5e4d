#!/usr/bin/env bash
# Runs the README's own lines for the install, the work loop and stopping and restarting the object managers, as
# printed but with their waits shortened, against stand-ins for the object managers' commands, from a shell whose umask
# is 000, in a session of its own in a PID namespace of its own with mounts of its own: the lines signal processes by
# name and by group, and there they can reach none of the host's, nor the namespace's first process, which gives the
# verdict. /run, /var/log, /tmp and SFCB's prefix /usr/local are empty there, and only root may write in them, so the
# lines' own paths are used as printed.
#
# usage: ReadmeLinesTest.sh README CASE
#   CASE  install | hanging-calls | hanging-calls-openpegasus | sfcb-stop | start-twice | stale-pid-file |
#         wrong-pid-file | restart-twice | file-modes | copies | host-untouched
#         host-untouched starts this script from a stand-in for the host, a PID namespace whose first process runs an
#         sfcbd and a loop beside it, and checks that they outlive the lines that the script runs from there.
# Exits 77 (skipped) where no namespace can be made.
set -euo pipefail

if ((BASHPID != 1)) && [[ -z ${TVQ_CASE_SESSION-} ]]; then
    namespace=(--pid --fork --mount --propagation private --mount-proc)
    ((EUID == 0)) || namespace=(--user --map-root-user "${namespace[@]}")
    if ! unshare "${namespace[@]}" true 2>/dev/null; then
        echo "SKIPPED: no PID namespace can be made here" >&2
        exit 77
    fi
    if [[ ${2-} == host-untouched && -z ${TVQ_HOST_STANDIN-} ]]; then
        decoy=$(mktemp -d)
        trap 'rm -rf "$decoy"' EXIT
        cp "$(command -v sleep)" "$decoy/sfcbd"
        echo 'while :; do sleep 1; done # TVQ_AutoStart$1 PerformWork: no answer' >"$decoy/loop"
        unshare "${namespace[@]}" env TVQ_HOST_STANDIN=1 "$BASH" -c '
            "$1/sfcbd" 1000 &
            sfcbd=$!
            sh -c "$(<"$1/loop")" &
            status=0
            "$BASH" "$2" "$3" host-untouched || status=$?
            kill -0 $sfcbd 2>/dev/null || { echo "FAILED: the lines ended the sfcbd of the host" >&2 && exit 1; }
            kill -0 $! 2>/dev/null || { echo "FAILED: the lines ended the loop of the host" >&2 && exit 1; }
            exit "$status"' sh "$decoy" "$0" "$1"
        exit 0
    fi
    exec unshare "${namespace[@]}" "$BASH" "$0" "$@"
fi

case=$2 readme=/run/standin/README.md script=/run/standin/ReadmeLinesTest.sh # copies, which the mounts do not hide
standin=/run/standin
# No command of an object manager is found but the stand-ins, and no file that the lines make lands in /tmp unseen.
export STANDIN=$standin PATH=$standin/bin:/usr/sbin:/usr/bin:/sbin:/bin TMPDIR=$standin/tmp

fail() {
    echo "FAILED: $*" >&2
    for file in /var/log/tvq-work.log "$standin/terminal" "$standin/sfcbd.log"; do
        [[ -e $file ]] && { echo "--- $file" && cat -v "$file"; } >&2
    done
    touch "$standin/verdict"
    exit 1
}

# The first process of a PID namespace: one that shares its mounts with the host's must not cover /run and /var/log.
if ((BASHPID == 1)); then
    if grep -q ' shared:' /proc/self/mountinfo; then
        echo "FAILED: the mounts of this PID namespace are shared with others" >&2
        exit 1
    fi
    mount -t tmpfs -o mode=755 tmpfs /run
    mkdir -p "$standin/bin" "$TMPDIR"
    cp "$1" "$readme"
    cp "$0" "$script"
    mount -t tmpfs -o mode=755 tmpfs /var/log
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    mount -t tmpfs -o mode=755 tmpfs /usr/local # SFCB's prefix
    mount -t tmpfs -o mode=755 tmpfs /srv       # where the host description goes
fi

# SFCB's first process, and helpers that ignore SIGTERM and SIGHUP, as the real ones do once the first has gone.
# SIGTERM to the first ends them all, as SFCB's own stop does.
cat >"$standin/bin/sfcbd" <<'EOF'
#!/bin/bash
echo "sfcbd $(umask)" >>"$STANDIN/runs"
helpers=()
for _ in 1 2 3; do
    (trap '' TERM HUP; trap 'exit 0' USR1; while :; do sleep 0.1; done) &
    helpers+=($!)
done
trap 'echo "$$ stopped by SIGTERM" >>"$STANDIN/sfcbd.log"; kill -USR1 "${helpers[@]}"; wait; exit 0' TERM
echo "$$ started" >>"$STANDIN/sfcbd.log"
while :; do sleep 0.1 & wait $!; done
EOF
# OpenPegasus's server: in the foreground with daemon=false, until `cimserver -s` stops it and waits for it to end,
# and otherwise in the background.
cat >"$standin/bin/cimserver" <<'EOF'
#!/bin/bash
echo "cimserver $(umask)" >>"$STANDIN/runs"
if [[ ${1-} == -s ]]; then
    server=$(cat "$STANDIN/cimserver.pid" 2>/dev/null) && kill "$server" 2>/dev/null || {
        echo "Unable to connect to CIM Server.  CIM Server may not be running."
        exit 1
    }
    while kill -0 "$server" 2>/dev/null; do sleep 0.1; done
    exit 0
fi
[[ ${1-} == daemon=false ]] || { setsid "$0" daemon=false </dev/null >/dev/null 2>&1 & exit 0; }
echo $$ >"$STANDIN/cimserver.pid"
trap 'exit 0' TERM
while :; do sleep 0.1 & wait $!; done
EOF
# The object managers' clients: each answers as its own does, or, while $STANDIN/hang says so, never: one that a
# SIGTERM ends, or one that ignores it.
cat >"$standin/bin/wbemcli" <<'EOF'
#!/bin/bash
case $(cat "$STANDIN/hang" 2>/dev/null) in
hang) exec sleep 1000 ;;
hang-past-sigterm) trap '' TERM && exec sleep 1000 ;;
esac
if [[ ${0##*/} == wbemcli ]]; then
    url=$2
    echo "${url#http://} $3: 0"
else
    echo "Return Value= 0"
fi
EOF
cp "$standin/bin/wbemcli" "$standin/bin/cimcli"
# The object managers' tools: each notes the umask it ran with, and each file that it was given to read, or that
# `sfcbrepos -c` reads, that is not there or that its group or others may write.
cat >"$standin/bin/sfcbstage" <<'EOF'
#!/bin/bash
echo "${0##*/} $(umask)" >>"$STANDIN/runs"
files=() previous=
for arg; do
    [[ $arg == *.mof || $arg == *.reg ]] && files+=("$arg")
    [[ ${0##*/} == sfcbrepos && $previous == -c ]] && files+=("$arg/CIM_Schema.mof")
    previous=$arg
done
for file in "${files[@]}"; do
    [[ -f $file && -z $(find "$file" -perm /022) ]] ||
        echo "${0##*/} read $file, $(stat -c %A "$file" 2>&1)" >>"$STANDIN/loose"
done
EOF
for tool in sfcbrepos cimconfig cimmof; do cp "$standin/bin/sfcbstage" "$standin/bin/$tool"; done
chmod +x "$standin"/bin/*

# raw SECTION N: the Nth code block under the README's heading "### SECTION", as printed.
raw() {
    local text heading=$1
    [[ $heading == '#'* ]] || heading="### $heading"
    text=$(awk -v section="$heading" -v n="$2" '
        /^#/ { inside = ($0 == section) }
        inside && /^```/ { if (fenced) { fenced = 0; if (++seen == n) exit } else fenced = 1; next }
        inside && fenced && seen == n - 1 { print }' "$readme")
    [[ -n $text ]] || fail "no code block $2 under \"$heading\""
    printf '%s\n' "$text"
}

# block SECTION N: the same with its waits shortened; a call's limit to 2 s, or to $call_limit, and the time that it
# is given after that limit to 1 s.
block() {
    local text
    text=$(raw "$@")
    shorten "$text"
}
shorten() {
    local text=$1
    text=${text//sleep 15/sleep 3}
    text=${text//sleep 30/sleep 1}
    text=${text//timeout 30 /timeout 5 }
    text=${text//-k 5 /-k 1 }
    text=${text// 60 wbemcli / ${call_limit-2} wbemcli }
    text=${text// 60 cimcli / ${call_limit-2} cimcli }
    printf '%s\n' "$text"
}

# The README's sections that hold the blocks, by heading.
sfcb=SFCB pegasus=OpenPegasus work="The work loop" restart=Restart
loop_line=$(block "$work" 1)
pegasus_loop=$(block "$work" 2)
stop_line=$(block "$work" 3)
# SFCB's start: its block but the line that edits sfcb.cfg, which is given once.
without_config() { sed '/^sed -i /d'; }
sfcb_start=$(block "$sfcb" 2 | without_config)
sfcb_stop_line=$(block "$sfcb" 4)
pegasus_start=$(block "$pegasus" 3)
sfcb_restart=$(block "$restart" 1)
pegasus_restart=$(block "$restart" 2)
lost_loops_stop=$(block "$work" 4)
[[ $loop_line == *wbemcli* && $pegasus_loop == *cimcli* && $stop_line == *tvq-work.pid* &&
    $lost_loops_stop == *pgrep*TVQ_AutoStart* &&
    $sfcb_start == *'setsid sfcbd'* && $sfcb_stop_line == *sfcbd* && $pegasus_start == *'cimserver daemon=false'* &&
    $sfcb_restart == *sfcbd* && $pegasus_restart == *cimserver* ]] ||
    fail "the README's blocks are not where this test looks for them"

# The process groups of the loops that run: those of the shells whose command is a loop's.
loop_groups() {
    local pid
    for pid in $(pgrep --ns $$ --nslist pid -f 'TVQ_AutoStart' || true); do
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) != sh ]] || ps -o pgid= -p "$pid" || true
    done | tr -d ' ' | sort -u
}

# The loop of the README's lines before its loops ended without their file, under SFCB.
earlier_loop=$(shorten "$(cat <<'EOF'
(umask 077 && touch /var/log/tvq-work.log /run/tvq-work.pid) && chmod 600 /var/log/tvq-work.log /run/tvq-work.pid
{ flock -n /run/tvq-work.pid setsid sh -c 'call() {
    timeout --foreground -k 5 60 wbemcli cm "http://localhost:5988/root/qxr:TVQ_AutoStart$1.ProviderName=\"TVQ$1\"" PerformWork
    case $? in 124|137) echo "TVQ_AutoStart$1 PerformWork: no answer in 60 s";; esac
}
loop() {
    sleep 15
    while true; do
        date -u +%FT%TZ
        call Velora
        call BaseServer
        sleep 30
    done
}
loop & echo $! >/run/tvq-work.pid' || echo "$(date -u +%FT%TZ) not started: the loop of process $(cat /run/tvq-work.pid) runs"
} </dev/null >>/var/log/tvq-work.log 2>&1
EOF
)")

# until_within SECONDS COMMAND...: waits until COMMAND succeeds; fails after SECONDS.
until_within() {
    local seconds=$1 deadline
    shift
    deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

expect_one_loop() {
    local groups named
    groups=$(loop_groups)
    [[ $(wc -w <<<"$groups") == 1 ]] || fail "$1: loops of process groups [$(echo $groups)] run, not one"
    named=$(cat /run/tvq-work.pid 2>/dev/null || true)
    [[ $named =~ ^[0-9]+$ && $(ps -o pgid= -p "$named" | tr -d ' ') == "$groups" ]] ||
        fail "$1: the pid file names \"$named\", which is no process of the loop, of group $groups"
}

# stop_loop WHEN: the stop line where it stops the loop, or finds none: it prints nothing and exits 0.
stop_loop() {
    local output status=0
    output=$(bash -c "$stop_line" 2>&1) || status=$?
    [[ -z $output && $status == 0 ]] || fail "$1: the stop exited $status and printed: $output"
}

expect_no_loop_quietly() { [[ -z $(loop_groups) && ! -e /run/tvq-work.pid ]]; }

expect_no_loop() {
    local groups
    groups=$(loop_groups)
    [[ -z $groups ]] || fail "$1: loops of process groups [$(echo $groups)] still run"
    [[ ! -e /run/tvq-work.pid ]] || fail "$1: the pid file is left"
}

# An interactive bash on a terminal of its own; `paste TEXT` types TEXT into it at once, as a paste does, and
# returns when the shell has read and run all of it.
start_terminal() {
    mkfifo "$standin/keys"
    script -q -f -e -c "bash --norc --noprofile -i" /dev/null <"$standin/keys" >"$standin/terminal" 2>&1 &
    exec 3>"$standin/keys"
}
paste() {
    rm -f "$standin/pasted"
    printf '%s\n' "$1" "touch $standin/pasted" >&3
    until_within 60 test -e "$standin/pasted" || fail "the terminal did not run what was pasted"
}

# The stand-in's sfcbd processes: those of this PID namespace, not of one nested in it.
sfcbds() { pgrep --ns $$ --nslist pid "$@" -x sfcbd; }

# SFCB's main processes: those whose parent is no sfcbd.
sfcb_mains() {
    local pid
    for pid in $(sfcbds || true); do
        [[ $(ps -o comm= -p "$(ps -o ppid= -p "$pid" | tr -d ' ')" 2>/dev/null) == sfcbd ]] || echo "$pid"
    done
}

sfcb_up() { (($(sfcbds -c) == 4)); }
start_sfcb() {
    bash -c "$sfcb_start"
    until_within 10 sfcb_up || fail "the stand-in sfcbd did not start"
}

# What is left of the loop's calls: the hanging client, its `timeout`, and any process with the loop's lock file open.
calls_left() {
    pgrep -f '^sleep 1000' || true
    pgrep -x timeout || true
    find /proc/[0-9]*/fd -lname '/run/tvq-work.pid*' 2>/dev/null | cut -d/ -f3
}

# others: the leader of a process group of two that no loop holds.
start_others() {
    setsid bash -c 'sleep 1001 & exec sleep 1001' &
    others=$!
    until_within 10 others_up || fail "the other process group did not start"
}
others_up() { [[ $(pgrep -c -g "$others") == 2 ]]; }

# The first process runs the case in a session of its own, whose lines can signal neither this process nor, through
# its process group, any process outside the namespace, and gives the verdict.
if ((BASHPID == 1)); then
    umask 000
    status=0
    TVQ_CASE_SESSION=1 setsid "$BASH" "$script" "$@" || status=$?
    ((status != 77)) || exit 77
    if ((status != 0)) && [[ ! -e $standin/verdict ]]; then
        ((status <= 128)) || fail "the case's lines ended it by signal $((status - 128)), with no verdict"
        fail "the case ended with status $status, with no verdict"
    fi
    ((status == 0)) || exit 1
    # Whatever the shell's umask, the object managers' commands write nothing that others may change, nor read it.
    while read -r command mask; do
        (((8#$mask & 8#022) == 8#022)) || fail "$command ran under the umask $mask, which lets its group or others write"
    done < <(cat "$standin/runs" 2>/dev/null)
    [[ ! -s $standin/loose ]] || fail "$(cat "$standin/loose")"
    [[ -z $(ls -A /tmp) ]] || fail "the lines wrote in /tmp: $(ls -A /tmp | xargs)"
    echo "$case: passed"
    exit 0
fi

case $case in
install)
    # The install's blocks from an empty state, whose files lie as installed, and those of the schema as the DMTF
    # ships them: root's, of mode 0644. The first two of SFCB and then of OpenPegasus, each in a shell of its own.
    overlay=$standin/share
    mkdir -p "$overlay/upper" "$overlay/work"
    mount -t overlay overlay -o "lowerdir=/usr/share,upperdir=$overlay/upper,workdir=$overlay/work" /usr/share || {
        echo "SKIPPED: no overlay of /usr/share can be made here" >&2
        exit 77
    }
    export DMTF=$standin/DMTF
    mkdir -p /usr/share/tvq/schema /usr/share/tvq/registration/{sfcb,pegasus} /usr/share/tvq/examples \
        /usr/local/etc/sfcb "$DMTF"
    touch /usr/share/tvq/schema/{baseserver,velora,velora-indications,velora-views}.mof
    touch /usr/share/tvq/registration/sfcb/tvq{baseserver,velora}.reg \
        /usr/share/tvq/registration/pegasus/tvq{baseserver,velora}-registration.mof \
        "$DMTF"/cim_schema_2.41.0.mof "$DMTF"/CIM_Core.mof
    echo 'providerDirs: /usr/local/lib/cmpi' >/usr/local/etc/sfcb/sfcb.cfg
    chmod -R u=rwX,go=rX /usr/share/tvq /usr/local/etc/sfcb "$DMTF"
    # The host description's block, pasted: its sudo takes what is pasted after it, as Debian's does, and then runs
    # the command; its broker does nothing.
    printf '#!/bin/sh\ncat >/dev/null\nexec "$@"\n' >"$standin/bin/sudo"
    printf '#!/bin/sh\nexit 0\n' >"$standin/bin/tvq-broker"
    chmod 755 "$standin/bin/sudo" "$standin/bin/tvq-broker"
    touch /usr/share/tvq/examples/storage.json
    raw "## Installing" 2 | bash
    [[ -f /srv/tvq/etc/cim/host.json ]] ||
        fail "the host description's block, pasted, laid no host.json: a line after a sudo was taken by it"
    sfcb_install=$(raw "$sfcb" 1)$'\n'$(raw "$sfcb" 2)
    pegasus_install=$(raw "$pegasus" 1)$'\n'$(raw "$pegasus" 2)
    cd "$standin"
    bash -c "$sfcb_install"
    until_within 10 sfcb_up || fail "SFCB's blocks did not start it"
    bash -c "$sfcb_stop_line"
    bash -c "$pegasus_install"
    for command in sfcbstage sfcbrepos sfcbd cimserver cimconfig cimmof; do
        grep -q "^$command " "$standin/runs" || fail "$command did not run"
    done
    loose=$(find /srv/tvq /usr/local/etc/sfcb "$DMTF" "$TMPDIR" -perm /022 ! -type l)
    [[ -z $loose ]] || fail "the blocks left what others may write: $(echo $loose)"
    ;;
hanging-calls | hanging-calls-openpegasus)
    # A call that never answers, whether SIGTERM ends it or not, ends with a line that names it, and the rounds go on.
    loop=1 answer=' PerformWork: 0$'
    [[ $case == hanging-calls ]] || loop=2 answer='^Return Value= 0$'
    no_answer() { grep -qx "TVQ_AutoStart$1 PerformWork: no answer in 60 s" /var/log/tvq-work.log; }
    answered() { grep -q "$answer" /var/log/tvq-work.log; }
    no_call() { [[ -z $(calls_left) ]]; }
    for hang in hang hang-past-sigterm; do
        echo "$hang" >"$standin/hang"
        rm -f /var/log/tvq-work.log
        started=$(date +%s%N)
        bash -c "$(block "$work" $loop)"
        (($(date +%s%N) - started < 2000000000)) || fail "$hang: the start waited for the loop's first round"
        until_within 20 no_answer Velora || fail "$hang: no line names the storage provider's call that got no answer"
        until_within 20 no_answer BaseServer || fail "$hang: no line names the base server's call that got no answer"
        rm "$standin/hang"
        until_within 20 answered || fail "$hang: the rounds did not go on after a call that got no answer"
        stop_loop "$hang"
        expect_no_loop "$hang: after the stop"
        # The stop ends a call in flight with the loop, long before the call's own limit would.
        echo "$hang" >"$standin/hang"
        bash -c "$(call_limit=60 block "$work" $loop)"
        until_within 20 pgrep -f '^sleep 1000' >/dev/null || fail "$hang: no call hung"
        stop_loop "$hang: during a call"
        until_within 5 no_call || fail "$hang: the stop left processes of the call in flight: $(calls_left | xargs)"
        expect_no_loop "$hang: after the stop during a call"
        rm "$standin/hang"
    done
    ;;
sfcb-stop)
    # Decoys, whose names only resemble SFCB's, and an sfcbd of a container on the host, must outlive every stop.
    cp "$(command -v sleep)" "$standin/bin/sfcbd-tool"
    sfcbd-tool 1000 &
    decoy=$!
    bash -c 'exec -a sfcbd sleep 1000' &
    decoy_argv=$!
    mkdir "$standin/container"
    cp "$(command -v sleep)" "$standin/container/sfcbd"
    unshare --pid --fork "$standin/container/sfcbd" 1000 &
    until_within 10 pgrep -P $! -x sfcbd >/dev/null || fail "the container's sfcbd did not start"
    decoy_contained=$(pgrep -P $! -x sfcbd)
    # stop STATE SECONDS: the stop line ends SFCB in less than SECONDS, and nothing else.
    stop() {
        local started output took
        started=$(date +%s%N)
        output=$(timeout 20 bash -c "$sfcb_stop_line" 2>&1) || true
        no_sfcb() { ! sfcbds >/dev/null; }
        until_within 2 no_sfcb || fail "$1: sfcbd processes are left: $(sfcbds | xargs)"
        took=$((($(date +%s%N) - started) / 1000000))
        ((took < $2 * 1000)) || fail "$1: the stop took $took ms, not less than $2 s"
        kill -0 "$decoy" "$decoy_argv" || fail "$1: the stop ended a process that is not SFCB's"
        kill -0 "$decoy_contained" || fail "$1: the stop ended the sfcbd of a container"
        [[ -z $output || $1 != "not running" ]] || fail "$1: the stop printed: $output"
    }
    # An SFCB that SIGTERM ends, and none at all, take less than the wait's limit (5 s here); one that it does not end
    # takes that limit and the second after the SIGKILL.
    start_sfcb
    first=$(sfcb_mains)
    stop running 5
    grep -q "$first stopped by SIGTERM" "$standin/sfcbd.log" || fail "running: SFCB was not asked to stop first"
    start_sfcb
    kill -STOP $(sfcbds)
    stop "hung" 9
    start_sfcb
    kill -9 "$(sfcb_mains)"
    stop "its first process gone" 9
    stop "not running" 5
    ;;
start-twice)
    start_terminal
    paste "$loop_line"$'\n'"$loop_line"
    expect_one_loop "the start pasted twice"
    named=$(cat /run/tvq-work.pid)
    grep -qx "[0-9T:-]*Z not started: the loop of process $named runs" /var/log/tvq-work.log ||
        fail "the start that found a loop running did not name its process $named in the work log"
    paste "$loop_line"
    expect_one_loop "the start given again"
    paste "$stop_line"$'\n'"$stop_line"
    expect_no_loop "the stop pasted twice"
    paste "$loop_line"$'\n'"$stop_line"
    sleep 1
    expect_no_loop "a start and a stop pasted at once"
    ;;
stale-pid-file)
    # A pid file that outlived its loop, as after a reboot, names a process that is now another's.
    start_others
    echo "$others" >/run/tvq-work.pid
    stop_loop "a stale pid file"
    others_up || fail "the stop signalled process group $others, which no loop holds"
    expect_no_loop "the stop with a stale pid file"
    echo "$others" >/run/tvq-work.pid
    bash -c "$loop_line"
    expect_one_loop "the start with a stale pid file"
    stop_loop "after a start with a stale pid file"
    expect_no_loop "the stop after it"
    others_up || fail "the loop's start or stop signalled process group $others"
    ;;
wrong-pid-file)
    # While the loop runs, a pid file that names anything but the loop, whoever wrote it, makes the stop signal
    # nothing, and say so alone, and fail. Such as a process that has ended, as the loop's own after a kill -9 while
    # its call or its sleep, which hold the file, run on; or a process whose descriptors the stop may not read, as the
    # first process of some hosts hides its own from root: here one of another user, read without CAP_SYS_PTRACE.
    start_others
    sleep 1002 &
    beside=$! # in this script's process group, which a kill of group 0 or of every process reaches
    true &
    ended=$!
    wait "$ended"
    setpriv --reuid=65534 --regid=65534 --clear-groups sleep 1003 &
    hidden=$!
    bash -c "$loop_line"
    loop=$(loop_groups)
    named=$(cat /run/tvq-work.pid)
    for wrong in 1 0 garbage '' "$others" "$beside" "$ended" "$hidden"; do
        printf '%s\n' "$wrong" >/run/tvq-work.pid
        status=0
        output=$(setpriv --bounding-set=-sys_ptrace bash -c "$stop_line" 2>&1) || status=$?
        [[ -n $loop && $(loop_groups) == "$loop" ]] || fail "the stop with a pid file of \"$wrong\" ended the loop"
        others_up && kill -0 "$beside" ||
            fail "the stop with a pid file of \"$wrong\" signalled processes not the loop's"
        [[ -e /run/tvq-work.pid ]] || fail "the stop with a pid file of \"$wrong\" removed the file of a loop that runs"
        [[ $output == "not stopped: /run/tvq-work.pid names no process of the loop" && $status != 0 ]] ||
            fail "the stop with a pid file of \"$wrong\" exited $status and printed: $output"
    done
    printf '%s\n' "$named" >/run/tvq-work.pid
    stop_loop "the pid file as the loop wrote it"
    expect_no_loop "the stop with the pid file as the loop wrote it"
    others_up && kill -0 "$beside" || fail "the stop signalled processes not the loop's"
    kill "$hidden"
    ;;
lost-pid-file)
    # However the loop's file is lost, a start after it leaves one loop, as the first ends at its next round; and a
    # loss alone ends the loop.
    loop_count() { loop_groups | wc -l; }
    one_loop() { (($(loop_count) == 1)); }
    for lose in 'rm /run/tvq-work.pid' 'echo 1 >/run/other && mv /run/other /run/tvq-work.pid' \
        'mv /run/tvq-work.pid /run/other'; do
        bash -c "$loop_line"
        eval "$lose"
        bash -c "$loop_line"
        until_within 10 one_loop || fail "$lose: $(loop_count) loops run, 10 s after a start again"
        expect_one_loop "$lose, and a start again"
        grep -q '^[0-9T:-]*Z ended: /run/tvq-work.pid is no longer the file that this loop holds$' \
            /var/log/tvq-work.log || fail "$lose: the loop that lost its file did not say so in its log"
        stop_loop "$lose, after a start again"
        expect_no_loop "$lose, after a start again and a stop"
        rm -f /run/other /var/log/tvq-work.log
    done
    bash -c "$loop_line"
    rm /run/tvq-work.pid
    until_within 10 expect_no_loop_quietly || fail "a loop runs 10 s after its file was removed"
    # A loop of earlier lines runs on without its file, and the README's command ends its group alone: not the loop
    # that holds the file, nor one of a container, nor others.
    bash -c "$earlier_loop"
    earlier=$(loop_groups)
    rm /run/tvq-work.pid
    bash -c "$loop_line"
    # The container's shell names the loop's calls in its command line, which its unshare does not. It is not the
    # container's first process, which takes no signal that it has no handler for.
    echo 'while :; do sleep 1; done # TVQ_AutoStart$1 PerformWork: no answer' >"$standin/container-loop"
    setsid unshare --pid --fork bash -c 'sh -c "$(<"$1")" & wait' sh "$standin/container-loop" &
    container_sh() { pgrep -P "$(pgrep -P $! -x bash)" -x sh; }
    until_within 10 container_sh >/dev/null || fail "the container's loop did not start"
    container=$(container_sh)
    start_others
    output=$(bash -c "$lost_loops_stop" 2>&1) || fail "the stop of lost loops exited $?: $output"
    [[ -z $output ]] || fail "the stop of lost loops printed: $output"
    earlier_gone() { ! pgrep -g "$earlier" >/dev/null; }
    until_within 5 earlier_gone || fail "the stop of lost loops left the loop without its file: $(pgrep -g "$earlier")"
    expect_one_loop "the stop of lost loops"
    # A process that has ended but is not yet waited for, a zombie, has ended.
    others_up && [[ $(ps -o stat= -p "$container") == [^Z]* ]] ||
        fail "the stop of lost loops signalled processes not a lost loop's"
    ;;
restart-twice)
    bash -c "$sfcb_start"
    start_terminal
    paste "$loop_line"
    paste "$sfcb_restart"$'\n'"$sfcb_restart"
    sleep 1
    expect_one_loop "two restart blocks pasted at once"
    [[ $(sfcb_mains | wc -l) == 1 ]] || fail "two restart blocks left $(sfcb_mains | wc -l) SFCBs"
    kill -9 "$(sfcb_mains)"
    paste "$sfcb_restart"
    expect_one_loop "the restart block with SFCB's first process gone"
    [[ $(sfcb_mains | wc -l) == 1 ]] || fail "the restart block with SFCB's first process gone left no single SFCB"
    ;;
file-modes)
    # Under the umask 000 the lines make the logs and the pid file writable by root alone, whether they are new or
    # there before with another mode.
    files=(/var/log/tvq-providers.log /var/log/tvq-work.log /run/tvq-work.pid)
    nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${nobody[@]}" true 2>/dev/null || nobody=()
    # expect_root_only WHEN SERVER
    expect_root_only() {
        local file
        for file in "${files[@]}"; do
            [[ -f $file && ! -L $file ]] || fail "$1: $file is not there"
            [[ $(stat -c %u "$file") == 0 ]] && ! ((8#$(stat -c %a "$file") & 8#022)) ||
                fail "$1: $file is $(stat -c '%A, of user %u' "$file")"
            if ((${#nobody[@]} > 0)) && "${nobody[@]}" sh -c 'echo 1 >>"$1"' sh "$file" 2>/dev/null; then
                fail "$1: user nobody wrote into $file"
            fi
        done
        grep -q "^$2 " "$standin/runs" || fail "$1: $2 did not run"
    }
    # Each copy of the lines runs with the files new, and with them there before, of mode 666.
    for run in "sfcbd new" "sfcbd 666" "cimserver new" "cimserver 666"; do
        read -r server before <<<"$run"
        rm -f "${files[@]}"
        [[ $before == new ]] || { touch "${files[@]}" && chmod 666 "${files[@]}"; }
        if [[ $server == sfcbd ]]; then
            bash -c "$sfcb_start"
            bash -c "$loop_line"
        else
            bash -c "$pegasus_start" >/dev/null
            bash -c "$pegasus_loop"
        fi
        expect_root_only "the start lines of $server, with the files $before" $server
        expect_one_loop "the start lines of $server"
        chmod 666 "${files[@]}"
        if [[ $server == sfcbd ]]; then
            bash -c "$sfcb_restart"
        else
            bash -c "$pegasus_restart"
        fi
        expect_root_only "the restart block of $server, with the files there before, of mode 666" $server
        expect_one_loop "the restart block of $server"
        stop_loop "the stop after the restart block of $server"
        expect_no_loop "the stop"
        if [[ $server == sfcbd ]]; then
            bash -c "$sfcb_stop_line"
        else
            kill "$(cat "$standin/cimserver.pid")"
        fi
    done
    ;;
copies)
    # Each block that repeats lines that the other cases run holds them byte for byte, in order, and nothing else.
    # expect_made_of NAME TEXT PART...
    expect_made_of() {
        local name=$1 text=$2 parts
        shift 2
        parts=$(printf '%s\n' "$@")
        [[ $text == "$parts" ]] ||
            fail "$name is not the lines that it repeats:"$'\n'"$(diff <(echo "$parts") <(echo "$text") || true)"
    }
    expect_made_of "SFCB's restart block" "$(raw "$restart" 1)" \
        "$(raw "$work" 3)" "$(raw "$sfcb" 4)" "$(raw "$sfcb" 2 | without_config)" "$(raw "$work" 1)"
    expect_made_of "OpenPegasus's restart block" "$(raw "$restart" 2)" \
        "$(raw "$work" 3)" "$(raw "$pegasus" 3)" "$(raw "$work" 2)"
    ;;
host-untouched)
    # Run from the stand-in for the host (above): SFCB's stop lines, given where no SFCB of this namespace runs, and
    # then where one does, end only this namespace's; and the stop of lost loops ends none of the host's.
    bash -c "$lost_loops_stop"
    bash -c "$sfcb_stop_line"
    start_sfcb
    bash -c "$sfcb_stop_line"
    ! sfcbds >/dev/null || fail "the stop left sfcbd processes: $(sfcbds | xargs)"
    ;;
*)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
