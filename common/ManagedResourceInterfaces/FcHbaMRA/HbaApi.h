// The SNIA Common HBA API. Its header uses `tm` without declaring it.
#pragma once

#include <ctime>

#include <hbaapi.h>
