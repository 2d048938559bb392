// Where each option's control stands in the main window: in a group box of one of the pages, at
// a place in logical pixels relative to that box, and its turn in the box's tab order. Like a
// uic form's geometry, this is the window's own: the option table (settings/form_options.h) knows
// keys, defaults, ranges and texts, never pixels.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "settings/form_options.h"
#include "settings/option_keys.h"

namespace dudedur::app {

struct OptionPlace {
    std::string_view key;    // the option's key, as in settings::kOptions
    std::string_view group;  // the group box's object name; the box says which page it is on
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int tab = 0;  // the control's turn in its box's tab order
};

// One row per option, in the order of settings::kOptions.
inline constexpr std::array<OptionPlace, settings::kOptions.size()> kOptionPlaces = {{
    {"CBDodawanie", "AdvGroupBox2", 50, 26, 83, 20, 0},
    {"CBOdejmowanie", "AdvGroupBox2", 150, 26, 97, 20, 1},
    {"CBMnozenie", "AdvGroupBox2", 250, 26, 78, 20, 2},
    {"CBDzielenie", "AdvGroupBox2", 350, 26, 143, 20, 3},
    {"AdvOfficeCheckBoxTrzSkladniki", "AdvGroupBox1", 50, 22, 277, 20, 0},
    // Further right, under the three-argument box that governs it.
    {"AdvOfficeCheckBoxNawiasy", "AdvGroupBox1", 90, 44, 277, 20, 1},
    {"AdvOfficeCheckBoxNiewiadoma", "AdvGroupBox1", 50, 70, 365, 20, 2},
    {"AdvOfficeCheckBoxPominZeroIJeden", "AdvGroupBox1", 50, 96, 365, 20, 3},
    {"ComboZakresDodawanie", "AdvGroupBox1", 202, 127, 145, 21, 4},
    {"ComboZakresOdejmowanie", "AdvGroupBox1", 202, 154, 145, 21, 5},
    {"AdvComboBoxLiczbaZadan", "AdvGroupBox3", 202, 23, 145, 21, 0},
    {"AdvComboBoxLiczbaZestawow", "AdvGroupBox3", 202, 50, 145, 21, 1},
    {"AdvComboBoxLiczbaNaStronie", "AdvGroupBox3", 202, 77, 145, 21, 2},
    {"AdvComboBoxPrzekraczanie", "AdvGroupBox4", 232, 24, 200, 21, 0},
    {"AdvComboBoxPowtorzenia", "AdvGroupBox4", 232, 51, 200, 21, 1},
    {"AdvOfficeCheckBoxLiniaUcznia", "AdvGroupBox4", 50, 78, 365, 20, 2},
    {"AdvComboBoxFormaZadania", "AdvGroupBox4", 232, 105, 200, 21, 3},
    {"AdvSpinEditNajmniejszaLiczba", "AdvGroupBox5", 232, 24, 70, 21, 0},
    {"AdvSpinEditNajmniejszyWynik", "AdvGroupBox5", 232, 51, 70, 21, 1},
    // A row of check boxes, one for each table, below the caption.
    {"AdvOfficeCheckGroupTabliczka", "AdvGroupBox5", 50, 100, 446, 20, 2},
    {"AdvOfficeCheckBoxDuzyDruk", "AdvGroupBox6", 50, 22, 365, 20, 0},
    {"AdvComboBoxArkuszDla", "AdvGroupBox7", 232, 24, 200, 21, 0},
    {"AdvSpinEditLiczbaGrup", "AdvGroupBox7", 232, 51, 70, 21, 1},
    // Under large print, which draws boxes whatever it says.
    {"AdvComboBoxPusteMiejsca", "AdvGroupBox6", 232, 49, 200, 21, 1},
}};

// Every option has its row, in the table's order: an option added without a place does not build.
static_assert([] {
    for (std::size_t i = 0; i < kOptionPlaces.size(); ++i) {
        if (kOptionPlaces[i].key != settings::kOptions[i].key) return false;
    }
    return true;
}());

constexpr const OptionPlace& PlaceOf(const settings::Option& option) {
    return kOptionPlaces[settings::IndexOf(option)];
}

}  // namespace dudedur::app
