// The controls of the main window: places and sizes in logical pixels, captions, list entries,
// tab order, and the texts and links of the help page.
#include "app/form_zadania_form_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "app/count_label.h"
#include "app/office_style.h"
#include "app/option_places.h"
#include "common/build_info.h"
#include "model/sweep.h"
#include "settings/option_keys.h"

namespace dudedur::app::Ui {
namespace {

constexpr int kClientWidth = 573;
constexpr int kClientHeight = 500;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The object name of the label that captions an option's control.
QString LabelName(const settings::Option& option) {
    return Text(option.key) + QStringLiteral("Label");
}

QRect RectOf(const settings::Option& option) {
    const OptionPlace& place = PlaceOf(option);
    return {place.x, place.y, place.width, place.height};
}

QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(name));
    page->setAttribute(Qt::WA_StyledBackground);
    pages->addTab(page, caption);
    return page;
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromUtf8(name));
    group->setGeometry(place);
    return group;
}

QCheckBox* AddCheckBox(QGroupBox* group, const settings::Option& option) {
    auto* box = new QCheckBox(Text(option.caption), group);
    box->setObjectName(Text(option.key));
    box->setGeometry(RectOf(option));
    return box;
}

// The label left of a control, vertically centred beside it, ending kLabelGap before it.
QLabel* AddLabelBeside(QGroupBox* group, const settings::Option& option, QWidget* buddy) {
    constexpr int kLabelGap = 6;
    const QRect place = RectOf(option);
    auto* label = new QLabel(Text(option.caption), group);
    label->setObjectName(LabelName(option));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(0, place.y(), place.x() - kLabelGap, place.height());
    label->setBuddy(buddy);
    return label;
}

// A pick list that only offers its entries, with its label to the left, vertically centred.
QComboBox* AddPickList(QGroupBox* group, const settings::Option& option) {
    auto* list = new QComboBox(group);
    list->setObjectName(Text(option.key));
    list->setEditable(false);
    list->setGeometry(RectOf(option));
    for (const std::string_view entry : option.entries) list->addItem(Text(entry));
    AddLabelBeside(group, option, list);
    return list;
}

// A whole number from the option's least to its most, with its label to the left.
QSpinBox* AddSpinBox(QGroupBox* group, const settings::Option& option) {
    auto* spin = new QSpinBox(group);
    spin->setObjectName(Text(option.key));
    spin->setRange(option.least, option.most);
    spin->setValue(option.defaultValue);
    spin->setGeometry(RectOf(option));
    SetSpinBoxColours(spin);
    AddLabelBeside(group, option, spin);
    return spin;
}

// A row of check boxes, one for each number from the option's least to its most, captioned with
// the number, below the option's caption. Each is read out with the caption and its number, as
// "Tabliczka mnożenia: przez 3".
QWidget* AddNumberBoxes(QGroupBox* group, const settings::Option& option) {
    constexpr int kBoxWidth = 40;     // a box, its number of one digit and the gap to the next
    constexpr int kDigitWidth = 6;    // each further digit
    constexpr int kCaptionRise = 22;  // the caption's line above the row
    const QRect place = RectOf(option);
    auto* row = new QWidget(group);
    row->setObjectName(Text(option.key));
    row->setGeometry(place);
    int x = 0;
    for (int32_t n = option.least; n <= option.most; ++n) {
        const QString number = QString::number(n);
        auto* box = new QCheckBox(number, row);
        box->setObjectName(Text(option.key) + number);
        box->setAccessibleName(Text(option.caption) + QLatin1Char(' ') + number);
        box->setChecked(
            settings::HasNumber(static_cast<settings::NumberSet>(option.defaultValue), n));
        const int width = kBoxWidth + kDigitWidth * (static_cast<int>(number.size()) - 1);
        box->setGeometry(x, 0, width, place.height());
        x += width;
    }
    auto* label = new QLabel(Text(option.caption), group);
    label->setObjectName(LabelName(option));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(place.x(), place.y() - kCaptionRise, place.width(), place.height());
    label->setBuddy(row->findChild<QCheckBox*>());
    return row;
}

constexpr const char* kDescriptionHtml =
    "<br>Program komputerowy <b>Dudedur</b> umożliwia generowanie zestawów zadań z zakresu "
    "następujących operacji:<br>"
    // Qt indents a list by 40 pixels of its own; with the margin its items stand at 100.
    "<ul style=\"margin-left: 60px;\"><li>dodawanie;</li><li>odejmowanie;</li>"
    "<li>mnożenie;</li><li>dzielenie</li></ul>"
    ".<br><br>"
    "W programie można określić maksymalne zakresy liczb, dzięki czemu program może być "
    "wykorzystywane w klasie pierwszej, drugiej i trzeciej szkoły podstawowej.<br>"
    "Ponadto program generuje także zadania z trzema argumentami oraz daje możliwość ukrycia "
    "jednego argumentu lub możliwość zastosowania nawiasów.<br>"
    "Program także drukuje gotowe kartki z odpowiedziami. Wartości, które mają być obliczone "
    "drukowane są w kolorze czerwonym.";

// What each page of the window is for, under the program's description: a teacher who opens
// "Pomoc" finds every tab named here.
constexpr const char* kPagesHtml =
    "„Ustawienia” – działania, opcje zadań i wydruku; „Generuj zadania” zapisuje arkusz PDF.<br>"
    "„Więcej opcji” – próg dziesiątkowy, powtórzenia, forma, liczby, duży druk, puste "
    "miejsca.<br>"
    "„Części arkusza” – arkusz z kilku rodzajów zadań, każdy pod własnym poleceniem.<br>"
    "„Klasa” – wersje dla grup albo uczniów z listy; „Arkusz z kodu…” drukuje wersję "
    "ponownie.<br>"
    "„Podgląd” – arkusz przed zapisem; kliknięte zadanie losuje się ponownie (Ctrl+Z cofa).<br>"
    "„Pomoc” – ten opis.";

QString Link(const std::string& target, const QString& text) {
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(QString::fromStdString(target).toHtmlEscaped(), text.toHtmlEscaped());
}

QLabel* AddRichLabel(QWidget* page, const char* name, const QString& html) {
    auto* label = new QLabel(page);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setText(html);
    return label;
}

}  // namespace

void GiveFormFont(const QWidget* form, QWidget* parent) {
    for (QWidget* child : parent->findChildren<QWidget*>()) {
        if (!child->testAttribute(Qt::WA_SetFont)) child->setFont(form->font());
    }
}

void FormZadaniaForm::SetupUi(QWidget* form) {
    CreateForm(form);
    CreatePanels(form);
    CreatePages();
    CreateGroupBoxes();
    CreateOptionControls();
    CreatePartsNote();
    CreateProgressBar();
    CreateBottomBar();
    CreateCountLabel();
    SetTabOrder(form);
    GiveFormFont(form, form);
    FitCountLabel();
}

void FormZadaniaForm::FitCountLabel() {
    // The label's room begins where the tabs end, so that no tab lies under it: a tab there
    // would not take a click. The tabs' size comes from the style sheet, known once polished.
    constexpr int kTabStripMargin = 4;
    constexpr int kGap = 6;
    QTabBar* tabs = AdvOfficePager1->tabBar();
    tabs->ensurePolished();
    const QRect place = LabelPasujace->geometry();
    const int left = std::max(place.left(), kTabStripMargin + tabs->sizeHint().width() + kGap);
    LabelPasujace->SetRooms({left, place.top(), place.right() + 1 - left, place.height()},
                            AdvOfficePager1);
}

void FormZadaniaForm::CreateForm(QWidget* form) {
    form->setObjectName(QStringLiteral("FormZadaniaForm"));
    // A fixed dialog border: only the close box, no resizing, minimising or maximising.
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    form->setFixedSize(kClientWidth, kClientHeight);
    form->setFont(TahomaFont(8));
    form->setStyleSheet(OfficeBlueStyleSheet());
}

void FormZadaniaForm::CreatePanels(QWidget* form) {
    Panel1 = new QFrame(form);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(0, 0, kClientWidth, kClientHeight);

    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::NoFrame);
    Panel2->setGeometry(1, 1, 571, 498);
}

void FormZadaniaForm::CreatePages() {
    AdvOfficePager1 = new QTabWidget(Panel2);
    AdvOfficePager1->setObjectName(QStringLiteral("AdvOfficePager1"));
    AdvOfficePager1->setMovable(false);
    AdvOfficePager1->setGeometry(0, 0, 571, 457);

    AdvOfficePagerTesty =
        AddPage(AdvOfficePager1, "AdvOfficePagerTesty", QStringLiteral("    &Ustawienia     "));
    AdvOfficePageWiecej =
        AddPage(AdvOfficePager1, "AdvOfficePageWiecej", QStringLiteral("  &Więcej opcji  "));
    AdvOfficePageCzesci =
        AddPage(AdvOfficePager1, "AdvOfficePageCzesci", QStringLiteral("  &Części arkusza  "));
    AdvOfficePageKlasa =
        AddPage(AdvOfficePager1, "AdvOfficePageKlasa", QStringLiteral("  &Klasa  "));
    AdvOfficePagePodglad =
        AddPage(AdvOfficePager1, "AdvOfficePagePodglad", QStringLiteral("  P&odgląd  "));
    AdvOfficePage1 = AddPage(AdvOfficePager1, "AdvOfficePage1", QStringLiteral("  &Pomoc   "));
}

void FormZadaniaForm::CreateGroupBoxes() {
    QWidget* settings = AdvOfficePagerTesty;
    AdvGroupBox2 =
        AddGroupBox(settings, "AdvGroupBox2",
                    "  Generuj zadania zawierające następujące operacje   ", {12, 12, 545, 58});
    AdvGroupBox1 = AddGroupBox(settings, "AdvGroupBox1", "  Opcje zadań  ", {12, 80, 545, 187});
    AdvGroupBox3 = AddGroupBox(settings, "AdvGroupBox3", "  Opcje wydruku  ", {12, 277, 545, 113});
    AdvGroupBox4 =
        AddGroupBox(AdvOfficePageWiecej, "AdvGroupBox4", "  Więcej opcji  ", {12, 12, 545, 139});
    // Below AdvGroupBox4, with room for that box to grow.
    AdvGroupBox5 = AddGroupBox(AdvOfficePageWiecej, "AdvGroupBox5", "  Liczby w zadaniach  ",
                               {12, 200, 545, 130});
    // Below AdvGroupBox5.
    AdvGroupBox6 = AddGroupBox(AdvOfficePageWiecej, "AdvGroupBox6", "  Druk  ", {12, 340, 545, 79});
    // The class list and its buttons go below it when the page is first opened.
    AdvGroupBox7 =
        AddGroupBox(AdvOfficePageKlasa, "AdvGroupBox7", "  Arkusz dla klasy  ", {12, 12, 545, 84});
}

void FormZadaniaForm::CreateOptionControls() {
    for (std::size_t i = 0; i < settings::kOptions.size(); ++i) {
        const settings::Option& option = settings::kOptions[i];
        QGroupBox* group = GroupBox(PlaceOf(option).group);
        if (option.tick != nullptr) {
            options[i] = AddCheckBox(group, option);
        } else if (option.number != nullptr) {
            options[i] = AddSpinBox(group, option);
        } else if (option.numbers != nullptr) {
            options[i] = AddNumberBoxes(group, option);
        } else {
            options[i] = AddPickList(group, option);
        }
    }
    CheckBox(&settings::FormOptions::AdvOfficeCheckBoxNawiasy)->setEnabled(false);
    // What the layout itself holds; the settings store overrides both before the window shows.
    CheckBox(&settings::FormOptions::AdvOfficeCheckBoxPominZeroIJeden)->setChecked(true);
    PickList(&settings::FormOptions::ComboZakresDodawanie)->setCurrentIndex(1);
}

void FormZadaniaForm::CreatePartsNote() {
    // Right of the problems list, the one option the parts decide.
    const QRect list = RectOf(settings::OptionOf(&settings::FormOptions::AdvComboBoxLiczbaZadan));
    constexpr int kGap = 8;
    LabelDecydujaCzesci = new QLabel(AdvGroupBox3);
    LabelDecydujaCzesci->setObjectName(QStringLiteral("LabelDecydujaCzesci"));
    const int left = list.right() + 1 + kGap;
    LabelDecydujaCzesci->setGeometry(left, list.y(), AdvGroupBox3->width() - kGap - left,
                                     list.height());
}

void FormZadaniaForm::CreateProgressBar() {
    AdvProgress1 = new QProgressBar(AdvOfficePagerTesty);
    AdvProgress1->setObjectName(QStringLiteral("AdvProgress1"));
    AdvProgress1->setGeometry(12, 403, 545, 17);
    AdvProgress1->setTextVisible(false);
    AdvProgress1->setRange(0, kSweepUpperBound);
    AdvProgress1->setValue(0);
}

void FormZadaniaForm::CreateBottomBar() {
    AdvPanel1 = new QFrame(Panel2);
    AdvPanel1->setObjectName(QStringLiteral("AdvPanel1"));
    AdvPanel1->setGeometry(0, 457, 571, 41);

    HTMLabel1 = new QLabel(AdvPanel1);
    HTMLabel1->setObjectName(QStringLiteral("HTMLabel1"));
    HTMLabel1->setTextFormat(Qt::RichText);
    HTMLabel1->setText(Link(ProgramPageUrl(), QStringLiteral("Strona programu")));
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

void FormZadaniaForm::CreateCountLabel() {
    // Right of the tabs, so that it is in sight on every options page.
    LabelPasujace = new CountLabel(Panel2);
    LabelPasujace->setObjectName(QStringLiteral("LabelPasujace"));
    LabelPasujace->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelPasujace->setGeometry(250, 1, 314, 20);
    LabelPasujace->setAccessibleName(QStringLiteral("Pasujących zadań"));
}

void FormZadaniaForm::SetTabOrder(QWidget* form) {
    // The bottom bar comes before the pages, so the generate button has the focus at first; then
    // the options, group box by group box, each box's in its own tab order.
    std::vector<QWidget*> order = {AdvGlowButtonGen, AdvGlowButton1, AdvOfficePager1};
    for (const QGroupBox* group : GroupBoxesInTabOrder()) {
        std::vector<std::size_t> inGroup;
        for (std::size_t i = 0; i < settings::kOptions.size(); ++i) {
            if (Text(kOptionPlaces[i].group) == group->objectName()) inGroup.push_back(i);
        }
        std::stable_sort(inGroup.begin(), inGroup.end(), [](std::size_t a, std::size_t b) {
            return kOptionPlaces[a].tab < kOptionPlaces[b].tab;
        });
        for (const std::size_t i : inGroup) {
            if (settings::kOptions[i].numbers != nullptr) {
                for (QCheckBox* box : NumberBoxes(settings::kOptions[i])) order.push_back(box);
            } else {
                order.push_back(options[i]);
            }
        }
    }
    for (std::size_t i = 1; i < order.size(); ++i) form->setTabOrder(order[i - 1], order[i]);
    AdvGlowButtonGen->setFocus();
}

void FormZadaniaForm::SetupHelpPage(QWidget* form) {
    constexpr int kLabelX = 12;
    constexpr int kLabelWidth = 545;
    constexpr int kPageHeight = 429;
    constexpr int kTopMargin = 10;
    QWidget* page = AdvOfficePage1;

    // At the top, as high as its text.
    HTMLabel3 = AddRichLabel(page, "HTMLabel3", QString::fromUtf8(kDescriptionHtml));
    HTMLabel3->setGeometry(kLabelX, kTopMargin, kLabelWidth,
                           HTMLabel3->heightForWidth(kLabelWidth));

    // Right below it: the program's page, its full address as the link text.
    const std::string programPage = ProgramPageUrl();
    HTMLabel4 = AddRichLabel(page, "HTMLabel4",
                             QStringLiteral("więcej na stronie: ") +
                                 Link(programPage, QString::fromStdString(programPage)));
    HTMLabel4->setFont(TahomaFont(9));
    HTMLabel4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int belowDescription = HTMLabel3->geometry().bottom() + 1 + kTopMargin + 4;
    HTMLabel4->setGeometry(kLabelX, belowDescription, kLabelWidth,
                           HTMLabel4->heightForWidth(kLabelWidth));

    // Below that: what each page is for.
    HTMLabelStrony = AddRichLabel(page, "HTMLabelStrony", QString::fromUtf8(kPagesHtml));
    const int belowProgramPage = HTMLabel4->geometry().bottom() + 1 + kTopMargin;
    HTMLabelStrony->setGeometry(kLabelX, belowProgramPage, kLabelWidth,
                                HTMLabelStrony->heightForWidth(kLabelWidth));

    // Bound to the bottom of the page.
    HTMLabelNowaWersja = AddRichLabel(
        page, "HTMLabelNowaWersja",
        Link(UpdatePageUrl(), QStringLiteral("sprawdź, czy jest nowa wersja programu")));
    HTMLabelNowaWersja->setFont(TahomaFont(8));
    HTMLabelNowaWersja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int height = HTMLabelNowaWersja->heightForWidth(kLabelWidth);
    HTMLabelNowaWersja->setGeometry(kLabelX, kPageHeight - 4 - height, kLabelWidth, height);

    // What SetupUi does for every control: the form's font and the links' colour.
    GiveFormFont(form, page);
    for (QLabel* label : {HTMLabel3, HTMLabel4, HTMLabelStrony, HTMLabelNowaWersja}) {
        label->show();  // a child added to a page already shown stays hidden until told
    }
    SetLinkColours(page);
}

QCheckBox* FormZadaniaForm::CheckBox(const settings::Option& option) const {
    return static_cast<QCheckBox*>(options[settings::IndexOf(option)]);
}

QComboBox* FormZadaniaForm::PickList(const settings::Option& option) const {
    return static_cast<QComboBox*>(options[settings::IndexOf(option)]);
}

QLabel* FormZadaniaForm::Label(const settings::Option& option) const {
    return GroupBox(PlaceOf(option).group)->findChild<QLabel*>(LabelName(option));
}

QCheckBox* FormZadaniaForm::CheckBox(bool settings::FormOptions::*tick) const {
    return CheckBox(settings::OptionOf(tick));
}

QComboBox* FormZadaniaForm::PickList(int32_t settings::FormOptions::*position) const {
    return PickList(settings::OptionOf(position));
}

QSpinBox* FormZadaniaForm::SpinBox(const settings::Option& option) const {
    return static_cast<QSpinBox*>(options[settings::IndexOf(option)]);
}

std::vector<QCheckBox*> FormZadaniaForm::NumberBoxes(const settings::Option& option) const {
    std::vector<QCheckBox*> boxes;
    const QWidget* row = options[settings::IndexOf(option)];
    for (int32_t n = option.least; n <= option.most; ++n) {
        boxes.push_back(row->findChild<QCheckBox*>(Text(option.key) + QString::number(n),
                                                   Qt::FindDirectChildrenOnly));
    }
    return boxes;
}

QGroupBox* FormZadaniaForm::GroupBox(std::string_view name) const {
    for (QGroupBox* group : GroupBoxesInTabOrder()) {
        if (group->objectName() == Text(name)) return group;
    }
    return nullptr;
}

}  // namespace dudedur::app::Ui
