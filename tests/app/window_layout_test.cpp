// The controls of the main window: names, captions, places, list entries, first-run state, tab
// order, and the texts and links of the help page.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include "app/count_label.h"
#include "common/build_info.h"
#include "window_fixture.h"

namespace dudedur::app {
namespace {

// Converts to a UTF-8 std::string, so gtest compares it with the UTF-8 literals below and prints
// failures as readable text.
std::string Str(const QString& text) { return text.toStdString(); }

// The caption a control shows: a button's or box's text, a group box's title.
std::string Caption(const QWidget* control) {
    // Push buttons and check boxes both derive from QAbstractButton, so one cast covers both. A
    // control that is neither a button nor a group box yields "?", which matches no expected
    // caption, so a control of the wrong type fails the comparison instead of passing.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return Str(button->text());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) return Str(group->title());
    return "?";
}

// One expected control. It is found by object name, and its geometry and, where there is one, its
// caption are compared.
struct Placed {
    const char* name;
    const char* caption;  // nullptr for a control without a caption of its own
    // Compared with QWidget::geometry(), which is in the parent's coordinates: CBDodawanie at (50,
    // 26) lies inside AdvGroupBox2, not at that point of the window.
    QRect place;          // relative to the parent
};

// findChild searches the whole tree under the window and returns the first match, so each name
// here must be unique in the window for the lookup to reach the intended control.
const Placed kPlacedControls[] = {
    {"Panel1", nullptr, {0, 0, 573, 500}},
    {"Panel2", nullptr, {1, 1, 571, 498}},
    {"AdvOfficePager1", nullptr, {0, 0, 571, 457}},
    {"AdvPanel1", nullptr, {0, 457, 571, 41}},
    {"AdvGroupBox2", "  Generuj zadania zawierające następujące operacje   ", {12, 12, 545, 58}},
    {"CBDodawanie", "Dodawanie", {50, 26, 83, 20}},
    {"CBOdejmowanie", "Odejmowanie", {150, 26, 97, 20}},
    {"CBMnozenie", "Mnożenie", {250, 26, 78, 20}},
    {"CBDzielenie", "Dzielenie", {350, 26, 143, 20}},
    {"AdvGroupBox1", "  Opcje zadań  ", {12, 80, 545, 187}},
    {"AdvOfficeCheckBoxTrzSkladniki", "Zadania z trzema argumentami", {50, 22, 277, 20}},
    {"AdvOfficeCheckBoxNawiasy", "Zadania z nawiasami   np.   44 - ( 4 * 7 )", {90, 44, 277, 20}},
    {"AdvOfficeCheckBoxNiewiadoma",
     "Zadania z jednym brakującym argumentem  np.   3  +  __  =  34",
     {50, 70, 365, 20}},
    {"AdvOfficeCheckBoxPominZeroIJeden",
     "Pomiń dla argumentów wartości jeden i zero",
     {50, 96, 365, 20}},
    {"ComboZakresDodawanie", nullptr, {202, 127, 145, 21}},
    {"ComboZakresOdejmowanie", nullptr, {202, 154, 145, 21}},
    {"AdvGroupBox3", "  Opcje wydruku  ", {12, 277, 545, 113}},
    {"AdvComboBoxLiczbaZadan", nullptr, {202, 23, 145, 21}},
    {"AdvComboBoxLiczbaZestawow", nullptr, {202, 50, 145, 21}},
    {"AdvComboBoxLiczbaNaStronie", nullptr, {202, 77, 145, 21}},
    {"AdvProgress1", nullptr, {12, 403, 545, 17}},
    {"HTMLabel1", nullptr, {13, 6, 133, 32}},
    {"AdvGlowButtonGen", "Generuj zadania", {254, 6, 181, 29}},
    {"AdvGlowButton1", "Zamknij", {444, 6, 115, 29}},
};

TEST_F(WindowTest, EveryControlHasItsNameCaptionAndPlace) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    for (const Placed& expected : kPlacedControls) {
        // Each failure carries the control's name, because one loop checks every control.
        SCOPED_TRACE(expected.name);
        const auto* control = window->findChild<QWidget*>(QString::fromUtf8(expected.name));
        // ASSERT returns from the whole test at the first missing control, since the lines after
        // it dereference the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), expected.place);
        // Panels, pick lists, the progress bar and the label have no caption of their own, so only
        // their place is checked.
        if (expected.caption != nullptr) {
            EXPECT_EQ(Caption(control), expected.caption);
        }
    }
}

TEST_F(WindowTest, PickListsHoldTheirEntriesInOrderBesideTheirLabels) {
    struct Case {
        const char* name;
        const char* label;
        QStringList entries;
    };
    // The entries are compared as a whole list, so their order and their repeats count as well as
    // their texts.
    const Case cases[] = {
        {"ComboZakresDodawanie",
         "Dodawanie i odejmowanie w zakresie",
         {"10", "20", "30", "40", "30", "50", "100"}},
        {"ComboZakresOdejmowanie",
         "Mnożenie i dzielenie w zakresie",
         {"20", "30", "40", "50", "100"}},
        {"AdvComboBoxLiczbaZadan", "Liczba zadań w zestawie", {"10", "15", "18"}},
        {"AdvComboBoxLiczbaZestawow", "Liczba zestawów", {"1", "2", "4", "5", "6", "8", "10"}},
        {"AdvComboBoxLiczbaNaStronie", "Liczba zestawów na stronie", {"1", "2"}},
    };
    const auto window = MakeWindow();
    const Controls ui(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* list = window->findChild<QComboBox*>(QString::fromUtf8(c.name));
        ASSERT_NE(list, nullptr);
        // A non-editable combo box accepts only its listed entries, so a typed value can never
        // reach the options.
        EXPECT_FALSE(list->isEditable()) << "the user can only choose an entry";
        QStringList entries;
        // QComboBox has no accessor for all its items, so they are collected one by one in index
        // order.
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        EXPECT_EQ(entries, c.entries);

        // The label is found through its buddy, not its name. If several sibling labels point at
        // the list, the last one found wins.
        const QLabel* label = nullptr;
        for (const QLabel* candidate : list->parentWidget()->findChildren<QLabel*>()) {
            if (candidate->buddy() == list) label = candidate;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(Str(label->text()), c.label);
        // QRect::right() is the last pixel column (x + width - 1), so the label must end at or
        // before the list's first column.
        EXPECT_LE(label->geometry().right(), list->x()) << "the label stands to the left";
        // QRect::center() uses integer halves. For ComboZakresDodawanie at y 127 with height 21,
        // the centre is (127 + 147) / 2 = 137, and the label's centre must be the same row.
        EXPECT_EQ(label->geometry().center().y(), list->geometry().center().y());
    }
}

TEST_F(WindowTest, FirstRunShowsTheStoreDefaults) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // A value-initialised FormOptions is the expected first-run state. ReadFormOptions reads the
    // controls back, so this ties every control's initial value to the struct's defaults.
    const settings::FormOptions defaults;
    EXPECT_EQ(window->ReadFormOptions(), defaults);

    struct Shown {
        QComboBox* list;
        const char* text;
    };
    // Each pick list is checked by the text it shows rather than by its index, so a reordering of
    // entries would still fail here.
    for (const auto& [list, text] :
         {Shown{ui.ComboZakresDodawanie(), "10"}, Shown{ui.ComboZakresOdejmowanie(), "20"},
          Shown{ui.AdvComboBoxLiczbaZadan(), "15"}, Shown{ui.AdvComboBoxLiczbaZestawow(), "2"},
          Shown{ui.AdvComboBoxLiczbaNaStronie(), "2"}}) {
        EXPECT_EQ(Str(list->currentText()), text) << Str(list->objectName());
    }
    EXPECT_FALSE(ui.AdvOfficeCheckBoxNawiasy()->isEnabled());
    // Empty means at the bar's minimum, whatever that minimum is, not necessarily zero.
    EXPECT_EQ(ui.AdvProgress1()->value(), ui.AdvProgress1()->minimum()) << "empty bar";
    // The first tab is the page shown on start.
    EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePagerTesty());
}

TEST_F(WindowTest, WindowIsFixedWithOnlyACloseBoxAndItsCaption) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    EXPECT_EQ(window->objectName(), "FormZadaniaForm");
    EXPECT_EQ(Str(window->windowTitle()), "Dudedur wersja: 2.0.0.0");
    // Equal minimum and maximum sizes fix the window at 573 × 500, the same size as Panel1, so it
    // cannot be resized.
    EXPECT_EQ(window->minimumSize(), QSize(573, 500));
    EXPECT_EQ(window->maximumSize(), QSize(573, 500));
    const Qt::WindowFlags flags = window->windowFlags();
    // Only the close button is asked for: minimise and maximise are absent, which agrees with the
    // fixed size.
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(window->font().family(), "Tahoma");
    EXPECT_EQ(window->font().pointSize(), 8);
    EXPECT_EQ(ui.AdvGlowButtonGen()->font().pointSize(), 10);
    EXPECT_TRUE(ui.AdvGlowButtonGen()->font().bold());
    // The style sheet must not leave any control in the platform's default face.
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;  // Qt's own parts
        EXPECT_EQ(Str(child->font().family()), "Tahoma") << Str(name);
    }
}

TEST_F(WindowTest, PagesHaveTheirTabsInOrder) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // ASSERT first, because the index checks below assume exactly six pages and would otherwise
    // compare null widgets and empty titles.
    ASSERT_EQ(ui.AdvOfficePager1()->count(), 6);
    EXPECT_EQ(ui.AdvOfficePager1()->widget(0), ui.AdvOfficePagerTesty());
    // '&' marks the keyboard mnemonic letter (Alt+U here), and the padding spaces are part of the
    // title, so each string must match exactly.
    EXPECT_EQ(Str(ui.AdvOfficePager1()->tabText(0)), "    &Ustawienia     ");
    EXPECT_EQ(ui.AdvOfficePager1()->widget(1), ui.AdvOfficePageWiecej());
    EXPECT_EQ(Str(ui.AdvOfficePager1()->tabText(1)), "  &Więcej opcji  ");
    EXPECT_EQ(ui.AdvOfficePager1()->widget(2), ui.AdvOfficePageCzesci());
    EXPECT_EQ(Str(ui.AdvOfficePager1()->tabText(2)), "  &Części arkusza  ");
    EXPECT_EQ(ui.AdvOfficePager1()->widget(3), ui.AdvOfficePageKlasa());
    EXPECT_EQ(Str(ui.AdvOfficePager1()->tabText(3)), "  &Klasa  ");
    EXPECT_EQ(ui.AdvOfficePager1()->widget(4), ui.AdvOfficePagePodglad());
    EXPECT_EQ(Str(ui.AdvOfficePager1()->tabText(4)), "  P&odgląd  ");
    EXPECT_EQ(ui.AdvOfficePager1()->widget(5), ui.AdvOfficePage1());
    EXPECT_EQ(Str(ui.AdvOfficePager1()->tabText(5)), "  &Pomoc   ");
    // The tabs cannot be dragged, so the user cannot change the order checked above.
    EXPECT_FALSE(ui.AdvOfficePager1()->isMovable());
}

TEST_F(WindowTest, TabOrderStartsAtTheGenerateButtonWhichHasTheFocus) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // Focus is only given once the window is shown, so the focus widget is checked after Show.
    Show(*window);
    EXPECT_EQ(QApplication::focusWidget(), ui.AdvGlowButtonGen());

    const QStringList expected = {"AdvGlowButtonGen",
                                  "AdvGlowButton1",
                                  "AdvOfficePager1",
                                  "CBDodawanie",
                                  "CBOdejmowanie",
                                  "CBMnozenie",
                                  "CBDzielenie",
                                  "AdvOfficeCheckBoxTrzSkladniki",
                                  "AdvOfficeCheckBoxNawiasy",
                                  "AdvOfficeCheckBoxNiewiadoma",
                                  "AdvOfficeCheckBoxPominZeroIJeden",
                                  "ComboZakresDodawanie",
                                  "ComboZakresOdejmowanie",
                                  "AdvComboBoxLiczbaZadan",
                                  "AdvComboBoxLiczbaZestawow",
                                  "AdvComboBoxLiczbaNaStronie"};
    // The expected list starts at the generate button, which holds the focus, and ends with the
    // last pick list of the print options.
    EXPECT_EQ(ui.FocusOrder(expected), expected);
}

// Renders the label's rich text through QTextDocument, so tags and entities drop out and only the
// visible text remains. For example, "<b>Dudedur</b>" becomes "Dudedur".
std::string PlainText(const QLabel* label) {
    QTextDocument document;
    document.setHtml(label->text());
    return Str(document.toPlainText());
}

// The help page is laid out when it is first shown, and its texts are then on screen.
TEST_F(WindowTest, HelpPageHasItsTexts) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // isVisible() is true only when the window is shown and the help page is the current tab, so
    // both steps come before the checks.
    Show(*window);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePage1());
    for (const QLabel* label : {ui.HTMLabel3(), ui.HTMLabel4(), ui.HTMLabelNowaWersja()}) {
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible()) << Str(label->objectName());
        // A rich-text label that kept its own face would stand out from the rest of the window.
        EXPECT_EQ(label->font().family(), window->font().family()) << Str(label->objectName());
    }
    const std::string description = PlainText(ui.HTMLabel3());
    // Each part is looked for anywhere in the text, so only its presence is checked, not the order
    // or line breaks between the parts.
    for (const char* part :
         {"Program komputerowy Dudedur umożliwia generowanie zestawów zadań z zakresu "
          "następujących operacji:",
          "dodawanie;", "odejmowanie;", "mnożenie;", "dzielenie",
          "W programie można określić maksymalne zakresy liczb, dzięki czemu program może być "
          "wykorzystywane w klasie pierwszej, drugiej i trzeciej szkoły podstawowej.",
          "Ponadto program generuje także zadania z trzema argumentami oraz daje możliwość "
          "ukrycia jednego argumentu lub możliwość zastosowania nawiasów.",
          "Program także drukuje gotowe kartki z odpowiedziami. Wartości, które mają być "
          "obliczone drukowane są w kolorze czerwonym."}) {
        EXPECT_NE(description.find(part), std::string::npos) << part;
    }
    // The bold markup is checked on the raw HTML, because PlainText drops it.
    EXPECT_TRUE(ui.HTMLabel3()->text().contains("<b>Dudedur</b>"));
    EXPECT_EQ(PlainText(ui.HTMLabel4()), "więcej na stronie: " + ProgramPageUrl());
    EXPECT_EQ(PlainText(ui.HTMLabelNowaWersja()), "sprawdź, czy jest nowa wersja programu");
    EXPECT_EQ(PlainText(ui.HTMLabel1()), "Strona programu");

    // Stacked: the description at the top, the program's page below it, the update link at the
    // bottom of the 429-pixel page.
    EXPECT_EQ(ui.HTMLabel3()->y(), 10);
    EXPECT_GT(ui.HTMLabel4()->y(), ui.HTMLabel3()->geometry().bottom());
    // bottom() + 1 is y + height, so the label ends 4 pixels above the page's bottom. For example,
    // y 405 and height 20 give a bottom of 424, and 424 + 1 = 425 = 429 - 4.
    EXPECT_EQ(ui.HTMLabelNowaWersja()->geometry().bottom() + 1, 429 - 4);
    for (const QLabel* label : {ui.HTMLabel3(), ui.HTMLabel4(), ui.HTMLabelNowaWersja()}) {
        // The same left edge and width as the group boxes on the first page (x 12, width 545).
        EXPECT_EQ(label->x(), 12);
        EXPECT_EQ(label->width(), 545);
    }
}

// "Pomoc" describes every page: each tab's title, in Polish quotation marks, leads a line of its
// own below the program's page and above the update link, within the page.
TEST_F(WindowTest, HelpPageDescribesEveryPage) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePage1());
    const QLabel* pages = ui.HTMLabelStrony();
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->isVisible());
    EXPECT_EQ(pages->font().family(), window->font().family());
    // A leading "\n" lets the first line match the same "\n„" pattern as every later line, so each
    // title must start its own line.
    const std::string text = "\n" + PlainText(pages);
    for (int tab = 0; tab < ui.AdvOfficePager1()->count(); ++tab) {
        // The tab title is stripped of its mnemonic and padding. "  P&odgląd  " becomes "Podgląd",
        // which is then looked for as "\n„Podgląd” – ".
        const std::string title = Str(ui.AdvOfficePager1()->tabText(tab).remove('&').trimmed());
        EXPECT_NE(text.find("\n„" + title + "” – "), std::string::npos) << title << " in " << text;
    }
    EXPECT_EQ(pages->x(), 12);
    EXPECT_EQ(pages->width(), 545);
    EXPECT_GT(pages->y(), ui.HTMLabel4()->geometry().bottom());
    EXPECT_LT(pages->geometry().bottom(), ui.HTMLabelNowaWersja()->y());
    // heightForWidth gives the height the wrapped text needs at this width. A shorter label would
    // clip its last lines.
    EXPECT_GE(pages->height(), pages->heightForWidth(pages->width())) << "no line cut off";
}

TEST_F(WindowTest, LinksOpenTheirTargetsInTheDesktopsBrowser) {
    // The update link carries an id parameter and ends with the program's version.
    EXPECT_NE(UpdatePageUrl().find("/update.php?id="), std::string::npos);
    EXPECT_TRUE(UpdatePageUrl().ends_with("&ver=2.0.0.0"));
    const auto window = MakeWindow();
    const Controls ui(*window);
    // Links are only read and emitted here, so the window is not shown.
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePage1());
    struct Case {
        QLabel* label;
        std::string target;
    };
    for (const Case& c :
         {Case{ui.HTMLabel1(), ProgramPageUrl()}, Case{ui.HTMLabel4(), ProgramPageUrl()},
          Case{ui.HTMLabelNowaWersja(), UpdatePageUrl()}}) {
        SCOPED_TRACE(Str(c.label->objectName()));
        // The target is HTML-escaped because an '&' in a URL, such as the one before "ver=",
        // appears as "&amp;" inside the label's HTML.
        const QString href = "href=\"" + QString::fromStdString(c.target).toHtmlEscaped() + "\"";
        EXPECT_TRUE(c.label->text().contains(href)) << Str(c.label->text());
        // opened is emptied before each link, so each check sees only the target of this
        // activation.
        opened.clear();
        // Emitting linkActivated stands in for a click on the link, without any mouse event.
        emit c.label->linkActivated(QString::fromStdString(c.target));
        EXPECT_EQ(opened, std::vector<std::string>{c.target});
        // Opening the link must not report an error.
        EXPECT_TRUE(errors.empty());
    }
}

// The count stands whole on screen, without a tip: beside the tabs while it fits there, leaving
// every tab free and its right edge where it was; otherwise wrapped on a line under the tabs,
// within the window and over no control of the page shown.
void ExpectWholeOnScreen(const TFormZadaniaForm& window, const QString& text) {
    const Controls ui(window);
    const auto* label = qobject_cast<const CountLabel*>(ui.LabelPasujace());
    ASSERT_NE(label, nullptr);
    const QWidget* page = ui.AdvOfficePager1()->currentWidget();
    const std::string where = text.toStdString() + " on " + page->objectName().toStdString();
    EXPECT_EQ(label->text(), text) << where;
    EXPECT_TRUE(label->toolTip().isEmpty()) << where;
    // The label's rectangle in window coordinates, so it can be compared with the window and with
    // the mapped tab and control rectangles below.
    const QRect place(label->mapTo(&window, QPoint(0, 0)), label->size());
    EXPECT_TRUE(window.rect().contains(place)) << where;
    // The label has two layouts, and each is held to its own rule: one line beside the tabs, or a
    // wrapped block below them.
    if (label->BesideTabs()) {
        // Beside the tabs, the whole text must fit on one line within the contents width.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width())
            << where;
        // 250 + 314 - 1 = 563 is the right() of a rectangle at x 250 that is 314 wide. The label
        // keeps that right edge whatever its text.
        EXPECT_EQ(label->geometry().right(), 250 + 314 - 1) << "its right edge stays";
    } else {
        // Wrapped, the label must be at least as tall as its text needs at its width.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << where;
    }
    const QTabBar* tabs = ui.AdvOfficePager1()->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        // tabRect is in tab-bar coordinates, so it is mapped to the window before the overlap
        // test.
        const QRect tab(tabs->mapTo(&window, tabs->tabRect(i).topLeft()), tabs->tabRect(i).size());
        EXPECT_FALSE(place.intersects(tab)) << where << ", tab " << i;
    }
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        // Hidden controls and controls that take no focus, such as labels and panels, may lie
        // under the count; only controls the user works with must stay uncovered.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus) continue;
        const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (control->objectName() == QStringLiteral("PodgladArkusza")) {
            // The preview's page: the line may lie over its top margin and header, never over
            // its exercises.
            EXPECT_LT(place.bottom() - at.top(), at.height() / 8) << where;
            continue;
        }
        EXPECT_FALSE(place.intersects(at))
            << where << " covers " << control->objectName().toStdString();
    }
}

TEST_F(WindowTest, TheCountAndItsWarningsAreWholeOnScreenWithoutATip) {
    const auto window = MakeWindow();
    Show(*window);
    const Controls ui(*window);
    // The count is waited for rather than read at once. 66 is the count on first run.
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), "Pasujących zadań: 66"));
    ExpectWholeOnScreen(*window, QStringLiteral("Pasujących zadań: 66"));
    // After addition is unchecked the count reads that no exercise matches, so on first run
    // addition is the only operation checked.
    ui.CBDodawanie()->setChecked(false);
    const std::string none = "Żadne zadanie nie pasuje do wybranych opcji";
    EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), none));
    ExpectWholeOnScreen(*window, QString::fromStdString(none));

    // The longest texts the count has, on every page that shows it.
    const QString texts[] = {
        QStringLiteral("Pasujących zadań: 1 799 321"),
        QStringLiteral("Pasujących zadań: 1 799 321 · 1 799 321 · 1 799 321 · 1 799 321 – za "
                       "mało, by się nie powtarzały – za mało zadań jednego rodzaju dla każdej "
                       "wersji"),
        QStringLiteral("Część 4: Dzielenie: żadne zadanie nie pasuje do wybranych opcji"),
        QStringLiteral("Pasujących zadań: 66"),
    };
    // The count label is driven directly through ShowText, so the longest texts can be tried
    // without setting up options that produce them.
    auto* label = qobject_cast<CountLabel*>(ui.LabelPasujace());
    for (QWidget* page :
         {ui.AdvOfficePagerTesty(), ui.AdvOfficePageWiecej(), ui.AdvOfficePageCzesci(),
          ui.AdvOfficePageKlasa(), ui.AdvOfficePagePodglad()}) {
        ui.AdvOfficePager1()->setCurrentWidget(page);
        // Events are processed after the page switch, so the label's placement follows the new
        // page before it is measured.
        QApplication::processEvents();
        for (const QString& text : texts) {
            label->ShowText(text);
            ExpectWholeOnScreen(*window, text);
        }
    }
}

}  // namespace
}  // namespace dudedur::app
