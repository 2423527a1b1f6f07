/*
 * Supplies number parsing and a rename that refuses an existing target, each with its
 * implementation chosen at compile time. FromChars forwards to std::from_chars where the library
 * has it for floating point; elsewhere ParseDecimal wraps strtof or strtod and reports back in the
 * same form, a stop pointer and an error code.
 */
#include "platform/core/Toolchain.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Engine {

namespace {

#if !defined(__cpp_lib_to_chars)
// strtod accepts more than from_chars (spaces, '+', hexadecimal, "infinity"); those are refused
// first, so both builds read the same texts alike. The C library runs in the "C" locale here.
template <class Number, class Parse>
std::from_chars_result ParseDecimal(const char* first, const char* last, Number& value, Parse parse) {
    // The C functions read up to a terminating zero, which the caller's range need not have; the
    // copy adds one and keeps them from reading past last.
    const std::string text(first, last);
    const std::size_t digitsAt = text.starts_with('-') ? 1 : 0;
    // The letters let "inf" and "nan" through to the parser. A second sign, as in "--1", is
    // refused here.
    const bool plainStart =
        digitsAt < text.size() &&
        (std::isdigit(static_cast<unsigned char>(text[digitsAt])) || text[digitsAt] == '.' ||
         text[digitsAt] == 'i' || text[digitsAt] == 'I' || text[digitsAt] == 'n' || text[digitsAt] == 'N');
    const bool hexadecimal = text.compare(digitsAt, 2, "0x") == 0 || text.compare(digitsAt, 2, "0X") == 0;
    if (!plainStart || hexadecimal)
        return {first, std::errc::invalid_argument};
    char* end = nullptr;
    // A successful parse does not reset errno, so an ERANGE left by an earlier call would look
    // like a failure of this one.
    errno = 0;
    const Number parsed = parse(text.c_str(), &end);
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    // Carries the offset in the copy over to the caller's buffer: "1.5px" stops at first + 3.
    const char* stop = first + (end - text.c_str());
    // Returning before the assignment leaves value untouched when the number is out of range.
    if (errno == ERANGE)
        return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc{}};
}
#endif

} // namespace

#if defined(__cpp_lib_to_chars)
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return ParseDecimal(first, last, value,
                        [](const char* text, char** end) { return std::strtof(text, end); });
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return ParseDecimal(first, last, value,
                        [](const char* text, char** end) { return std::strtod(text, end); });
}
#endif

int RenameWithoutReplacing(const char* from, const char* to) {
#if defined(__EMSCRIPTEN__)
    // rename would replace an existing target, so it is looked for first and EEXIST is set by
    // hand.
    if (::access(to, F_OK) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from, to);
#else
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#endif
}

} // namespace Engine
