// What a user writes. A text that cannot be read is thrown as CMPI_RC_ERR_INVALID_PARAMETER.
#pragma once

#include "platform/broker/Schema.h"

namespace TVQ::Syntax {

/// Splits at blanks, except between single quotes.
std::vector<std::string> splitWords(std::string_view line);

/// `[//host/][namespace:]Class[.Key="value",...]`. A key takes its declared type, or else is a string.
CmpiCpp::CmpiObjectPath parsePath(const Schema& schema, std::string_view text,
                                  const CmpiCpp::CmpiName& defaultNameSpace = kDefaultNameSpace);

/// `NAME=VALUE`, `NAME:TYPE=VALUE` or `NAME:TYPE`. `parameters` is null for an undeclared method, whose arguments are
/// strings unless they say otherwise.
CmpiCpp::NamedValue parseArgument(const Schema& schema, const Features* parameters, std::string_view text);

}  // namespace TVQ::Syntax
