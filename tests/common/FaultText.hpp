#pragma once
// The text of the error a call throws, or "" when it throws nothing.

#include <string>

template <typename Error, typename Call>
std::string FaultText(Call&& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}
