#pragma once

#include "extensions/TextForm.h"
#include "utils/PlayerPrefsExtended.h"

#include <fmt/format.h>
#include <string>
#include <string_view>

// Amounts of currencies, kept in the preference store under "Wallet." plus the currency's text
// form (its ToString when it has one, else its number), as 32-bit floats. Changes are saved with
// the store's own Save.
class Wallet {
public:
    static constexpr std::string_view SAVE_PATTERN = "Wallet.{0}";

    template <class T>
    static float GetCurrency(T currency) {
        return Corvane::Utils::PlayerPrefsExtended::GetFloat(Key(currency));
    }
    template <class T>
    static void AddCurrency(T currency, float currencyValue) {
        Corvane::Utils::PlayerPrefsExtended::SetFloat(Key(currency), GetCurrency(currency) + currencyValue);
    }
    template <class T>
    static void RemoveCurrency(T currency, float currencyValue) {
        AddCurrency(currency, -currencyValue);
    }
    template <class T>
    static void Clear(T currency) {
        Corvane::Utils::PlayerPrefsExtended::DeleteKey(Key(currency));
    }

private:
    template <class T>
    static std::string Key(T currency) {
        return fmt::format(fmt::runtime(SAVE_PATTERN), Corvane::Extensions::TextForm::Of(currency));
    }
};
