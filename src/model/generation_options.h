// What the user chose for the problems of a worksheet: the values the sweep reads.
#pragma once

#include <cstdint>

#include "model/ten_crossing.h"

namespace dudedur {

// Times tables as one bit per number 0 to 10: bit n keeps the table "przez n".
using TableSet = uint16_t;
inline constexpr TableSet kAllTables = 0x7FF;

// The widest ranges that still change the catalogue. Arguments go up to 100, so a sum of two
// reaches 200 and of three 300; factors, divisors and quotients go up to 10, so no product or
// dividend passes 100. A wider range makes the same exercises.
constexpr int32_t WidestAddRange(bool threeArguments) { return threeArguments ? 300 : 200; }
inline constexpr int32_t kWidestMulRange = 100;

struct GenerationOptions {
    bool addition = true;         // "Dodawanie"
    bool subtraction = false;     // "Odejmowanie"
    bool multiplication = false;  // "Mnożenie"
    bool division = false;        // "Dzielenie"
    bool threeArguments = false;  // "Zadania z trzema argumentami"
    bool brackets = false;        // "Zadania z nawiasami"; only in force with threeArguments
    bool skipZeroAndOne = false;  // "Pomiń dla argumentów wartości jeden i zero"
    int32_t addRange = 10;        // "Dodawanie i odejmowanie w zakresie"
    int32_t mulRange = 20;        // "Mnożenie i dzielenie w zakresie"
    TenCrossing crossing = TenCrossing::kAny;  // "Przekraczanie progu dziesiątkowego"
    int32_t minArgument = 0;       // "Najmniejsza liczba w zadaniu": every argument shown
    int32_t minResult = 0;         // "Najmniejszy wynik"
    TableSet tables = kAllTables;  // "Tabliczka mnożenia: przez …": factors and divisors

    // Whether any operation is chosen: without one no exercise exists.
    bool HasOperation() const { return addition || subtraction || multiplication || division; }

    friend bool operator==(const GenerationOptions&, const GenerationOptions&) = default;
};

}  // namespace dudedur
