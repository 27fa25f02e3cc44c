#pragma once
// How a table cell becomes a value of a declared type.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/config/FieldTable.h"

namespace model::config {

class CellConverter {
public:
    // A decimal number (optional sign, fraction and exponent; white space around it ignored).
    // Empty (or blank) gives 0; anything else that is no number gives NaN.
    static double toReal(std::string_view cell);
    // The number with its fraction dropped toward zero, wrapped to 32 bits; no number gives 0.
    static int32_t toInt(std::string_view cell);
    static uint32_t toUnsigned(std::string_view cell);
    // True when the cell read as int is not 0 (so "true" is false).
    static bool toFlag(std::string_view cell) { return toInt(cell) != 0; }
    // Split at each "|", each piece read as int; an empty cell gives one element 0.
    static IntList toIntList(std::string_view cell);
    // Wraps a real to 32 bits the way the conversions above do (NaN and infinities give 0).
    static uint32_t wrap32(double v);
};

}  // namespace model::config
