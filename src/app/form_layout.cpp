// The controls of the main window: places and sizes in logical pixels, captions, list entries
// and tab order.
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "app/form_zadania_form.h"
#include "app/office_style.h"
#include "common/build_info.h"
#include "model/sweep.h"
#include "settings/option_keys.h"

namespace dudedur::app {
namespace {

// The window's fixed inner size. Panel2 is inset 1 px on each side (571 × 498), split into the
// pager's 457 px and the bottom bar's 41.
constexpr int kClientWidth = 573;
constexpr int kClientHeight = 500;

// The string_view's length is passed, since its data need not end in a null; UTF-8 keeps the
// Polish letters.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(place);
    return box;
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromUtf8(name));
    group->setGeometry(place);
    return group;
}

// A pick list that only offers its entries, with its label to the left, vertically centred.
QComboBox* AddPickList(QWidget* parent, const char* name, const char* label, QRect place,
                       std::span<const std::string_view> entries) {
    // Not editable, so only the table's entries can be chosen.
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setEditable(false);
    list->setGeometry(place);
    for (const std::string_view entry : entries) list->addItem(Text(entry));

    constexpr int kLabelGap = 6;
    auto* caption = new QLabel(QString::fromUtf8(label), parent);
    caption->setObjectName(QString::fromUtf8(name) + QStringLiteral("Label"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label runs from the parent's left edge to 6 px short of the list. For a list at x = 202
    // it is 196 wide and right-aligned, so its text ends next to the list. The buddy link lets its
    // mnemonic move the focus to the list.
    caption->setGeometry(0, place.y(), place.x() - kLabelGap, place.height());
    caption->setBuddy(list);
    return list;
}

}  // namespace

void TFormZadaniaForm::BuildLayout() {
    setObjectName(QStringLiteral("FormZadaniaForm"));
    // A fixed dialog border: only the close box, no resizing, minimising or maximising.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    // Set before the children exist; GiveFormFont passes it on at the end of BuildLayout.
    setFont(TahomaFont(8));
    setStyleSheet(OfficeBlueStyleSheet());

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 0, kClientWidth, kClientHeight);

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::NoFrame);
    Panel2->setGeometry(1, 1, 571, 498);

    AdvOfficePager1 = new QTabWidget(Panel2);
    AdvOfficePager1->setObjectName(QStringLiteral("AdvOfficePager1"));
    AdvOfficePager1->setMovable(false);
    AdvOfficePager1->setGeometry(0, 0, 571, 457);

    // Made without a parent; addTab puts it into the tab widget. The tabs come in the order they
    // are added: "Ustawienia", then "Więcej opcji", then "Pomoc".
    AdvOfficePagerTesty = new QWidget;
    AdvOfficePagerTesty->setObjectName(QStringLiteral("AdvOfficePagerTesty"));
    AdvOfficePagerTesty->setAttribute(Qt::WA_StyledBackground);
    AdvOfficePager1->addTab(AdvOfficePagerTesty, QStringLiteral("    &Ustawienia     "));

    // Must come before BuildSettingsPage, whose loop places controls into AdvGroupBox4, which is
    // made here.
    BuildMoreOptionsPage();

    AdvOfficePage1 = new QWidget;
    AdvOfficePage1->setObjectName(QStringLiteral("AdvOfficePage1"));
    AdvOfficePage1->setAttribute(Qt::WA_StyledBackground);
    AdvOfficePager1->addTab(AdvOfficePage1, QStringLiteral("  &Pomoc   "));

    BuildSettingsPage();
    BuildBottomBar();
    BuildCountLabel();
    // Runs after every control exists, since it chains the controls by their member pointers.
    SetTabOrder();
    // Runs last so every child built above gets the form's font; controls made later are not
    // reached by this call.
    GiveFormFont(this);
}

void TFormZadaniaForm::GiveFormFont(QWidget* parent) {
    // A style sheet stops fonts passing from a widget to its children, so each child without a
    // font of its own is given the form's.
    for (QWidget* child : parent->findChildren<QWidget*>()) {
        // WA_SetFont is set by an explicit setFont, so the generate button keeps its own 10-point
        // bold Tahoma.
        if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(font());
    }
}

namespace {

// Where each option's control stands: its group box and its place in it. Keys, captions and list
// entries come from the option table.
struct OptionPlace {
    // Matched against the option table's name.
    std::string_view key;
    QGroupBox* TFormZadaniaForm::*group;
    QRect place;
    // Only one of these is used, chosen in BuildSettingsPage by whether the table's key has a
    // flag.
    QCheckBox* TFormZadaniaForm::*checkBox = nullptr;
    QComboBox* TFormZadaniaForm::*pickList = nullptr;
};

using F = TFormZadaniaForm;
// Every key in kOptionKeys and kExtraKeys needs an entry here, with the member of the matching
// kind set, because the lookup uses what it finds directly. Pick lists in one box stand 27 px
// apart (23, 50, 77 and 127, 154).
const OptionPlace kOptionPlaces[] = {
    {"CBDodawanie", &F::AdvGroupBox2, {50, 26, 83, 20}, &F::CBDodawanie},
    {"CBOdejmowanie", &F::AdvGroupBox2, {150, 26, 97, 20}, &F::CBOdejmowanie},
    {"CBMnozenie", &F::AdvGroupBox2, {250, 26, 78, 20}, &F::CBMnozenie},
    {"CBDzielenie", &F::AdvGroupBox2, {350, 26, 143, 20}, &F::CBDzielenie},
    {"AdvOfficeCheckBoxTrzSkladniki",
     &F::AdvGroupBox1,
     {50, 22, 277, 20},
     &F::AdvOfficeCheckBoxTrzSkladniki},
    // Stands further right, under the three-argument box that governs it.
    {"AdvOfficeCheckBoxNawiasy", &F::AdvGroupBox1, {90, 44, 277, 20}, &F::AdvOfficeCheckBoxNawiasy},
    {"AdvOfficeCheckBoxNiewiadoma",
     &F::AdvGroupBox1,
     {50, 70, 365, 20},
     &F::AdvOfficeCheckBoxNiewiadoma},
    {"AdvOfficeCheckBoxPominZeroIJeden",
     &F::AdvGroupBox1,
     {50, 96, 365, 20},
     &F::AdvOfficeCheckBoxPominZeroIJeden},
    {"ComboZakresDodawanie",
     &F::AdvGroupBox1,
     {202, 127, 145, 21},
     nullptr,
     &F::ComboZakresDodawanie},
    {"ComboZakresOdejmowanie",
     &F::AdvGroupBox1,
     {202, 154, 145, 21},
     nullptr,
     &F::ComboZakresOdejmowanie},
    {"AdvComboBoxLiczbaZadan",
     &F::AdvGroupBox3,
     {202, 23, 145, 21},
     nullptr,
     &F::AdvComboBoxLiczbaZadan},
    {"AdvComboBoxLiczbaZestawow",
     &F::AdvGroupBox3,
     {202, 50, 145, 21},
     nullptr,
     &F::AdvComboBoxLiczbaZestawow},
    {"AdvComboBoxLiczbaNaStronie",
     &F::AdvGroupBox3,
     {202, 77, 145, 21},
     nullptr,
     &F::AdvComboBoxLiczbaNaStronie},
    // The page "Więcej opcji".
    {"AdvComboBoxPrzekraczanie",
     &F::AdvGroupBox4,
     {232, 24, 200, 21},
     nullptr,
     &F::AdvComboBoxPrzekraczanie},
    {"AdvComboBoxPowtorzenia",
     &F::AdvGroupBox4,
     {232, 51, 200, 21},
     nullptr,
     &F::AdvComboBoxPowtorzenia},
    {"AdvOfficeCheckBoxLiniaUcznia",
     &F::AdvGroupBox4,
     {50, 78, 365, 20},
     &F::AdvOfficeCheckBoxLiniaUcznia},
};

}  // namespace

void TFormZadaniaForm::BuildMoreOptionsPage() {
    AdvOfficePageWiecej = new QWidget;
    AdvOfficePageWiecej->setObjectName(QStringLiteral("AdvOfficePageWiecej"));
    AdvOfficePageWiecej->setAttribute(Qt::WA_StyledBackground);
    // Added second, between "Ustawienia" and "Pomoc".
    AdvOfficePager1->addTab(AdvOfficePageWiecej, QStringLiteral("  &Więcej opcji  "));
    // Its controls are made with those of the settings page, from the option table.
    AdvGroupBox4 =
        AddGroupBox(AdvOfficePageWiecej, "AdvGroupBox4", "  Więcej opcji  ", {12, 12, 545, 112});
}

void TFormZadaniaForm::BuildSettingsPage() {
    QWidget* page = AdvOfficePagerTesty;

    // The boxes stack with 10 px gaps: 12 + 58 = 70 → 80, and 80 + 187 = 267 → 277. The last one
    // ends at 390, above the progress bar at 403.
    AdvGroupBox2 =
        AddGroupBox(page, "AdvGroupBox2", "  Generuj zadania zawierające następujące operacje   ",
                    {12, 12, 545, 58});
    AdvGroupBox1 = AddGroupBox(page, "AdvGroupBox1", "  Opcje zadań  ", {12, 80, 545, 187});
    AdvGroupBox3 = AddGroupBox(page, "AdvGroupBox3", "  Opcje wydruku  ", {12, 277, 545, 113});

    // Every option's control, the page "Więcej opcji" (built before this page) included.
    for (const std::span<const settings::OptionKey> table :
         {std::span<const settings::OptionKey>(settings::kOptionKeys),
          std::span<const settings::OptionKey>(settings::kExtraKeys)}) {
        for (const settings::OptionKey& key : table) {
            const auto place =
                std::find_if(std::begin(kOptionPlaces), std::end(kOptionPlaces),
                             [&](const OptionPlace& p) { return p.key == key.name; });
            QGroupBox* group = this->*(place->group);
            // Copied into std::string so that c_str gives the null-terminated text the Add helpers
            // read.
            const std::string name(key.name);
            const std::string caption(key.caption);
            // A key with a flag becomes a check box; any other key becomes a pick list with the
            // key's entries. Either is stored through the member pointer.
            if (key.flag != nullptr) {
                this->*(place->checkBox) =
                    AddCheckBox(group, name.c_str(), caption.c_str(), place->place);
            } else {
                this->*(place->pickList) =
                    AddPickList(group, name.c_str(), caption.c_str(), place->place, key.entries);
            }
        }
    }
    // Starts grey to match the unchecked three-argument box. AdvOfficeCheckBoxTrzSkladnikiClick
    // keeps this rule afterwards.
    AdvOfficeCheckBoxNawiasy->setEnabled(false);

    AdvProgress1 = new QProgressBar(page);
    AdvProgress1->setObjectName(QStringLiteral("AdvProgress1"));
    AdvProgress1->setGeometry(12, 403, 545, 17);
    AdvProgress1->setTextVisible(false);
    // ShowProgress resets the maximum on each run.
    AdvProgress1->setRange(0, kSweepUpperBound);
    AdvProgress1->setValue(0);

    // What the layout itself holds; the settings store overrides both before the window shows.
    AdvOfficeCheckBoxPominZeroIJeden->setChecked(true);
    ComboZakresDodawanie->setCurrentIndex(1);
}

void TFormZadaniaForm::BuildBottomBar() {
    AdvPanel1 = new QFrame(Panel2);
    AdvPanel1->setObjectName(QStringLiteral("AdvPanel1"));
    AdvPanel1->setGeometry(0, 457, 571, 41);

    HTMLabel1 = new QLabel(AdvPanel1);
    HTMLabel1->setObjectName(QStringLiteral("HTMLabel1"));
    HTMLabel1->setTextFormat(Qt::RichText);
    HTMLabel1->setText(QStringLiteral("<a href=\"%1\">Strona programu</a>")
                           .arg(QString::fromStdString(ProgramPageUrl()).toHtmlEscaped()));
    // Mouse only, so the link is not on the Tab chain.
    HTMLabel1->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    HTMLabel1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HTMLabel1->setGeometry(13, 6, 133, 32);

    AdvGlowButtonGen = new QPushButton(QStringLiteral("Generuj zadania"), AdvPanel1);
    AdvGlowButtonGen->setObjectName(QStringLiteral("AdvGlowButtonGen"));
    AdvGlowButtonGen->setFont(TahomaFont(10, true));
    AdvGlowButtonGen->setGeometry(254, 6, 181, 29);

    AdvGlowButton1 = new QPushButton(QStringLiteral("Zamknij"), AdvPanel1);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    AdvGlowButton1->setGeometry(444, 6, 115, 29);
}

// Links consecutive pairs, 18 calls for 19 controls: the two bottom buttons, the tab bar, then the
// option controls of both options pages in table order.
void TFormZadaniaForm::SetTabOrder() {
    // The bottom bar comes before the pages, so the generate button has the focus at first.
    QWidget* const order[] = {AdvGlowButtonGen,
                              AdvGlowButton1,
                              AdvOfficePager1,
                              CBDodawanie,
                              CBOdejmowanie,
                              CBMnozenie,
                              CBDzielenie,
                              AdvOfficeCheckBoxTrzSkladniki,
                              AdvOfficeCheckBoxNawiasy,
                              AdvOfficeCheckBoxNiewiadoma,
                              AdvOfficeCheckBoxPominZeroIJeden,
                              ComboZakresDodawanie,
                              ComboZakresOdejmowanie,
                              AdvComboBoxLiczbaZadan,
                              AdvComboBoxLiczbaZestawow,
                              AdvComboBoxLiczbaNaStronie,
                              AdvComboBoxPrzekraczanie,
                              AdvComboBoxPowtorzenia,
                              AdvOfficeCheckBoxLiniaUcznia};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    AdvGlowButtonGen->setFocus();
}

}  // namespace dudedur::app
