// Problems written as a pupil reads them, for the tests' tables and failure messages.
#pragma once

#include <cstdint>
#include <string>

#include "model/dudedur_zadanie.h"

namespace dudedur::testing {

// "b op c" with a = 0 and op1 = kOpNone.
inline DudedurZadanie TwoArguments(int32_t b, int32_t op, int32_t c, int32_t result = 0) {
    DudedurZadanie problem;
    problem.op1 = kOpNone;
    problem.b = b;
    problem.op2 = op;
    problem.c = c;
    problem.result = result;
    return problem;
}

// "a op1 b op2 c" in the given bracket mode.
inline DudedurZadanie ThreeArguments(int32_t a, int32_t op1, int32_t b, int32_t op2, int32_t c,
                                     int32_t bracketMode, int32_t result = 0) {
    DudedurZadanie problem;
    problem.a = a;
    problem.op1 = op1;
    problem.b = b;
    problem.op2 = op2;
    problem.c = c;
    problem.bracketMode = bracketMode;
    problem.result = result;
    return problem;
}

inline std::string OperationText(int32_t op) {
    switch (op) {
        case kOpAdd:
            return " + ";
        case kOpSub:
            return " - ";
        case kOpMul:
            return " * ";
        case kOpDiv:
            return " : ";
        default:
            return " ? ";
    }
}

// "(a + b) * c = result", or "b - c = result" for a two-argument problem.
inline std::string ProblemText(const DudedurZadanie& p) {
    const std::string result = " = " + std::to_string(p.result);
    if (p.op1 == kOpNone) {
        return std::to_string(p.b) + OperationText(p.op2) + std::to_string(p.c) + result;
    }
    const std::string a = std::to_string(p.a);
    const std::string b = std::to_string(p.b);
    const std::string c = std::to_string(p.c);
    const std::string op1 = OperationText(p.op1);
    const std::string op2 = OperationText(p.op2);
    if (p.bracketMode == kBracketsLeft) return "(" + a + op1 + b + ")" + op2 + c + result;
    if (p.bracketMode == kBracketsRight) return a + op1 + "(" + b + op2 + c + ")" + result;
    return a + op1 + b + op2 + c + result;
}

}  // namespace dudedur::testing
