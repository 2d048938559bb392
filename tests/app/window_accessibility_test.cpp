// What assistive technology and the eye get from the main window: a name for every control,
// texts that stand out from their ground, a visible keyboard focus, a distinct active tab, the
// program's icon and Qt's own texts in Polish.
//
// Colours are measured on the window as Qt paints it (grab()), not read from the style sheet or
// the palette: the style sheet, the palette and the platform style all take part in what is
// painted, and a rule that does not apply (a misspelt selector, a delegate that ignores item
// rules) leaves the pixels, not the sheet, wrong.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/program_identity.h"
#include "window_fixture.h"

namespace dudedur::app {
namespace {

std::string Str(const QString& text) { return text.toStdString(); }

// Relative luminance and contrast ratio as WCAG 2 defines them for sRGB colours.
double Luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, MatchesKnownPairs) {
    struct Case {
        QColor a;
        QColor b;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},  // the classic grey just under 4.5
        {QColor(0x0, 0x0, 0xFF), Qt::white, 8.59},
        {QColor(0xE9, 0xF1, 0xFA), QColor(0xE9, 0xF1, 0xFA), 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Contrast(c.a, c.b), c.ratio, 0.01)
            << Str(c.a.name()) << " on " << Str(c.b.name());
    }
}

std::string Describe(const QColor& colour) { return Str(colour.name()); }

// The per-channel median of an area: its ground, as long as the ground covers most of it.
QColor MedianColour(const QImage& picture, const QRect& area) {
    std::vector<int> reds, greens, blues;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            reds.push_back(pixel.red());
            greens.push_back(pixel.green());
            blues.push_back(pixel.blue());
        }
    }
    const auto median = [](std::vector<int>& values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    return QColor(median(reds), median(greens), median(blues));
}

// A text as a person sees it in one area of a picture: the ground is the colour of most of
// the area, the ink the pixel that stands out from it most (the core of a stroke; antialiased
// edges lie between the two and do not count). A gradient ground is taken at the area's top
// and bottom rows, and the text must stand out from both.
struct Seen {
    QColor ink;
    QColor groundTop;
    QColor groundBottom;
    double contrast = 0;

    std::string Text() const {
        std::ostringstream text;
        text << Describe(ink) << " on " << Describe(groundTop) << ".." << Describe(groundBottom)
             << ": " << contrast << ":1";
        return text.str();
    }
};

Seen SeeText(const QImage& picture, const QRect& area) {
    Seen seen;
    const QColor ground = MedianColour(picture, area);
    seen.groundTop = MedianColour(picture, QRect(area.left(), area.top(), area.width(), 1));
    seen.groundBottom = MedianColour(picture, QRect(area.left(), area.bottom(), area.width(), 1));
    double farthest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (const double contrast = Contrast(pixel, ground); contrast > farthest) {
                farthest = contrast;
                seen.ink = pixel;
            }
        }
    }
    seen.contrast =
        std::min(Contrast(seen.ink, seen.groundTop), Contrast(seen.ink, seen.groundBottom));
    return seen;
}

// The pixel of an area whose blue stands furthest above its red: the core of a blue link's
// strokes or underline among black text on a light ground.
QColor BluestColour(const QImage& picture, const QRect& area) {
    QColor bluest = picture.pixelColor(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.blue() - pixel.red() > bluest.blue() - bluest.red()) bluest = pixel;
        }
    }
    return bluest;
}

// The window as it is on screen, in logical pixels.
QImage Picture(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect InWindow(const QWidget* widget, const QRect& rect) {
    return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

// Where a check box's caption is, in window coordinates.
// The inside of the window's control of that object name, its frame left out, in the window.
QRect InnerArea(const QWidget& window, const char* name) {
    const auto* widget = window.findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget == nullptr ? QRect() : InWindow(widget, widget->rect().adjusted(3, 3, -3, -3));
}

QRect CaptionArea(const QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return InWindow(box, box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box));
}

constexpr double kTextContrast = 4.5;

TEST_F(WindowTest, TextsStandOutFromTheirGround) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    // Focus on the close button, so no control below draws its focus frame over its text.
    ui.AdvGlowButton1()->setFocus();
    const QImage settings = Picture(*window);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePage1());
    const QImage help = Picture(*window);

    struct Case {
        const char* what;
        const QImage& picture;
        QRect area;
    };
    const QWidget* list = ui.ComboZakresDodawanie();
    const Case cases[] = {
        {"check box caption", settings, CaptionArea(ui.CBDodawanie())},
        {"disabled check box caption", settings, CaptionArea(ui.AdvOfficeCheckBoxNawiasy())},
        {"pick list's label", settings,
         InWindow(window->findChild<QLabel*>("ComboZakresDodawanieLabel"),
                  window->findChild<QLabel*>("ComboZakresDodawanieLabel")->rect())},
        {"closed pick list's entry", settings,
         InWindow(list, list->rect().adjusted(3, 3, -20, -3))},
        {"group box title", settings,
         InWindow(ui.AdvGroupBox3(), QRect(10, 0, 80, ui.AdvGroupBox3()->fontMetrics().height()))},
        {"generate button", settings, InnerArea(*window, "AdvGlowButtonGen")},
        {"close button", settings, InnerArea(*window, "AdvGlowButton1")},
        {"link in the bottom bar", settings, InWindow(ui.HTMLabel1(), ui.HTMLabel1()->rect())},
        {"text with the link to the program's page", help,
         InWindow(ui.HTMLabel4(), ui.HTMLabel4()->rect())},
        {"link to the update check", help,
         InWindow(ui.HTMLabelNowaWersja(), ui.HTMLabelNowaWersja()->rect())},
    };
    for (const Case& c : cases) {
        const Seen seen = SeeText(c.picture, c.area);
        EXPECT_GE(seen.contrast, kTextContrast) << c.what << ": " << seen.Text();
    }

    // A link must also stand out from the lightest and the darkest stop of the gradient it
    // stands on, wherever on it the link is placed: the top and bottom rows of the label's
    // parent. The link is the bluest text of its label (the rest of a label's text is black).
    struct Link {
        const QLabel* label;
        const QImage& picture;
    };
    for (const Link& link : {Link{ui.HTMLabel1(), settings}, Link{ui.HTMLabel4(), help},
                             Link{ui.HTMLabelNowaWersja(), help}}) {
        const QWidget* ground = link.label->parentWidget();
        const QColor top =
            MedianColour(link.picture, InWindow(ground, QRect(0, 1, ground->width(), 1)));
        const QColor foot = MedianColour(
            link.picture, InWindow(ground, QRect(0, ground->height() - 2, ground->width(), 1)));
        const QColor ink = BluestColour(link.picture, InWindow(link.label, link.label->rect()));
        for (const QColor& stop : {top, foot}) {
            EXPECT_GE(Contrast(ink, stop), kTextContrast)
                << Str(link.label->objectName()) << ": link " << Describe(ink) << " on "
                << Describe(stop);
        }
    }
}

TEST_F(WindowTest, EntriesOfAnOpenPickListStandOutFromTheirGround) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    QComboBox* list = ui.AdvComboBoxLiczbaZestawow();
    ASSERT_GE(list->count(), 3);
    list->setCurrentIndex(1);
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));

    const auto row = [&](int i) {
        // An entry may reach under the list's scroll bar; only its visible part is pictured.
        return (view->visualRect(view->model()->index(i, 0)) & view->viewport()->rect())
            .adjusted(1, 1, -1, -1);
    };
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // In an open pick list the entry under the pointer becomes the highlighted one.
    QTest::mouseMove(view->viewport(), row(2).center());
    QApplication::processEvents();
    const QImage hovered = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(view->currentIndex().row(), 2) << "the pointer moves the highlight";

    struct Case {
        const char* what;
        const QImage& picture;
        QRect area;
    };
    const Case cases[] = {
        {"plain entry", shown, row(0)},
        {"highlighted entry", shown, row(1)},
        {"entry under the pointer", hovered, row(2)},
        {"entry the pointer left", hovered, row(1)},
    };
    for (const Case& c : cases) {
        const Seen seen = SeeText(c.picture, c.area);
        EXPECT_GE(seen.contrast, kTextContrast) << c.what << ": " << seen.Text();
    }
    // The highlight must show: the highlighted entry's ground differs from a plain one's.
    const QColor plainGround = MedianColour(shown, row(0));
    const QColor highlightGround = MedianColour(shown, row(1));
    EXPECT_NE(plainGround, highlightGround) << Describe(plainGround);
    list->hidePopup();
}

// How far apart two colours are to the eye, roughly: the distance in RGB.
double ColourDistance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

TEST_F(WindowTest, ActiveTabStandsOutFromTheOthersAndBothAreReadable) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvGlowButton1()->setFocus();  // the tab bar without the focus frame
    const QTabBar* tabs = ui.AdvOfficePager1()->tabBar();
    ASSERT_EQ(tabs->currentIndex(), 0);
    const QImage picture = Picture(*window);

    // Inside the tab's border, and below the place a top border would take.
    const auto face = [&](int i) {
        return InWindow(tabs, tabs->tabRect(i).adjusted(3, 4, -3, -2));
    };
    const Seen active = SeeText(picture, face(0));
    const Seen inactive = SeeText(picture, face(1));
    EXPECT_GE(active.contrast, kTextContrast) << "active tab: " << active.Text();
    EXPECT_GE(inactive.contrast, kTextContrast) << "inactive tab: " << inactive.Text();

    const QColor activeGround = MedianColour(picture, face(0));
    const QColor inactiveGround = MedianColour(picture, face(1));
    // 60 in RGB is a change of shade a person sees at a glance; a lighter tint of the same
    // blue is not.
    EXPECT_GE(ColourDistance(activeGround, inactiveGround), 60.0)
        << "active " << Describe(activeGround) << ", inactive " << Describe(inactiveGround);

    // Standing out must not move the tabs: each keeps its place whichever page is shown.
    const QRect first = tabs->tabRect(0);
    const QRect second = tabs->tabRect(1);
    ui.AdvOfficePager1()->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(tabs->tabRect(0), first);
    EXPECT_EQ(tabs->tabRect(1), second);
}

// The controls a person reaches with the Tab key on the page shown.
std::vector<QWidget*> TabStops(QWidget& window) {
    std::vector<QWidget*> stops;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && widget->focusProxy() == nullptr &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            stops.push_back(widget);
        }
    }
    return stops;
}

// Every control the Tab key reaches on the page shown draws a focus that one sees; the page shows
// at least `fewestStops` of them, the bottom bar's and the tabs' included.
void ExpectFocusShows(QWidget& window, const Controls& ui, std::size_t fewestStops = 10) {
    const std::vector<QWidget*> stops = TabStops(window);
    ASSERT_GE(stops.size(), fewestStops);
    const auto focusOn = [&](QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return Picture(window);
    };
    for (QWidget* stop : stops) {
        const std::string name = Str(stop->objectName());
        // Unfocused: the focus on some other control.
        QWidget* elsewhere = stop == ui.AdvGlowButtonGen()
                                 ? static_cast<QWidget*>(ui.AdvGlowButton1())
                                 : ui.AdvGlowButtonGen();
        const QImage without = focusOn(elsewhere);
        const QImage with = focusOn(stop);
        ASSERT_EQ(QApplication::focusWidget(), stop) << name;

        // The focus must change enough of the control by a contrast that an outline of
        // non-text content needs (3:1): at least as many pixels as two of its sides are long.
        const QRect area = InWindow(stop, stop->rect());
        int changed = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (Contrast(without.pixelColor(x, y), with.pixelColor(x, y)) >= 3.0) ++changed;
            }
        }
        EXPECT_GE(changed, 2 * area.height())
            << name << " (" << Str(stop->metaObject()->className()) << "): " << changed
            << " pixels change";
    }
}

TEST_F(WindowTest, EveryControlShowsTheKeyboardFocus) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvOfficeCheckBoxTrzSkladniki()->setChecked(true);
    // So the brackets box takes the focus too: the handler, run as the window runs it.
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "AdvOfficeCheckBoxTrzSkladnikiClick"));
    ExpectFocusShows(*window, ui);
}

// The name a screen reader reads for a control: its accessible name, or, where that is only
// the control's value (a pick list on Linux names itself by its current entry), the caption of
// the label tied to it. A group box also counts as every child's label, but its title does not
// say which control is which, so it does not count here.
QString SpokenName(QAccessibleInterface* control) {
    const QString name = control->text(QAccessible::Name).trimmed();
    const bool valueAsName =
        control->role() == QAccessible::ComboBox && name == control->text(QAccessible::Value);
    if (!name.isEmpty() && !valueAsName) return name;
    for (const auto& [other, relation] : control->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel*>(other->object()) != nullptr) {
            return other->text(QAccessible::Name).trimmed();
        }
    }
    return {};
}

// Where a control is in the tree, for the failure message: the object names from the window
// down, or the class where there is no name.
std::string TreePath(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& step : path) text += (text.empty() ? "" : " > ") + step;
    return text;
}

void CollectUnnamed(QAccessibleInterface* node, std::vector<std::string>& path,
                    std::vector<std::string>& unnamed) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        const QObject* object = child->object();
        std::string step = object == nullptr ? "item " + std::to_string(i)
                           : object->objectName().isEmpty()
                               ? std::string(object->metaObject()->className())
                               : Str(object->objectName());
        path.push_back(step);
        if (child->state().focusable && SpokenName(child).isEmpty()) {
            unnamed.push_back(TreePath(path));
        }
        CollectUnnamed(child, path, unnamed);
        path.pop_back();
    }
}

// The tree paths of the window's focusable controls that a screen reader has no name for.
std::vector<std::string> UnnamedControls(QWidget& window) {
    std::vector<std::string> unnamed;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    EXPECT_NE(root, nullptr);
    if (root == nullptr) return unnamed;
    std::vector<std::string> path{Str(window.objectName())};
    CollectUnnamed(root, path, unnamed);
    return unnamed;
}

TEST_F(WindowTest, EveryFocusableControlHasANameForScreenReaders) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    const std::vector<std::string> unnamed = UnnamedControls(*window);
    EXPECT_TRUE(unnamed.empty()) << "no name: " << ::testing::PrintToString(unnamed);
}

// The page "Części arkusza", built when first opened, holding a part so that its buttons are in
// use: the same marks as the rest of the window.
TEST_F(WindowTest, PartsPageIsNamedReadableAndShowsTheFocus) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageCzesci());
    auto* add = window->findChild<QPushButton*>(QStringLiteral("ButtonDodajCzesc"));
    ASSERT_NE(add, nullptr);
    add->click();
    add->click();
    // A message box turns the window back to its first page; nothing was refused here.
    ASSERT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePageCzesci());

    const std::vector<std::string> unnamed = UnnamedControls(*window);
    EXPECT_TRUE(unnamed.empty()) << "no name: " << ::testing::PrintToString(unnamed);

    ui.AdvGlowButton1()->setFocus();
    const QImage picture = Picture(*window);
    const auto* list = window->findChild<QListWidget*>(QStringLiteral("ListaCzesci"));
    ASSERT_NE(list, nullptr);
    const QRect firstLine = list->visualItemRect(list->item(0));
    const QRect secondLine = list->visualItemRect(list->item(1));
    struct Case {
        const char* what;
        QRect area;
    };
    const Case cases[] = {
        {"selected part", InWindow(list->viewport(), firstLine.adjusted(1, 1, -1, -1))},
        {"other part", InWindow(list->viewport(), secondLine.adjusted(1, 1, -1, -1))},
        {"button", InnerArea(*window, "ButtonDodajCzesc")},
        {"instruction", InnerArea(*window, "EditPolecenie")},
        {"label", InnerArea(*window, "SpinLiczbaZadanCzesciLabel")},
        {"rows of the set", InnerArea(*window, "LabelRazem")},
    };
    for (const Case& c : cases) {
        const Seen seen = SeeText(picture, c.area);
        EXPECT_GE(seen.contrast, kTextContrast) << c.what << ": " << seen.Text();
    }

    ExpectFocusShows(*window, ui);
}

// The page "Klasa", its list and buttons built when first opened, groups chosen so that every
// control is in use: the same marks as the rest of the window.
TEST_F(WindowTest, ClassPageIsNamedReadableAndShowsTheFocus) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageKlasa());
    ui.AdvComboBoxArkuszDla()->setCurrentIndex(1);
    auto* list = window->findChild<QPlainTextEdit*>(QStringLiteral("MemoListaUczniow"));
    ASSERT_NE(list, nullptr);
    list->setPlainText(QStringLiteral("Ala\nOla\n"));

    const std::vector<std::string> unnamed = UnnamedControls(*window);
    EXPECT_TRUE(unnamed.empty()) << "no name: " << ::testing::PrintToString(unnamed);

    ui.AdvGlowButton1()->setFocus();
    const QImage picture = Picture(*window);
    for (const char* name :
         {"AdvComboBoxArkuszDlaLabel", "AdvSpinEditLiczbaGrupLabel", "LabelListaUczniow",
          "LabelLiczbaUczniow", "ButtonWczytajListe", "ButtonArkuszZKodu", "LabelKodArkusza"}) {
        const Seen seen = SeeText(picture, InnerArea(*window, name));
        EXPECT_GE(seen.contrast, kTextContrast) << name << ": " << seen.Text();
    }

    // The two buttons of the bottom bar, the tabs, and the page's five controls.
    ExpectFocusShows(*window, ui, 8);
}

TEST_F(WindowTest, PickListsAreReadByTheirLabels) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        const QLabel* label = nullptr;
        for (const QLabel* candidate : window->findChildren<QLabel*>()) {
            if (candidate->buddy() == list) label = candidate;
        }
        ASSERT_NE(label, nullptr) << Str(list->objectName());
        const QString caption = label->text();
        for (QWidget* part : {static_cast<QWidget*>(list), static_cast<QWidget*>(list->view())}) {
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(part);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(Str(SpokenName(control)), Str(caption))
                << Str(list->objectName()) << " " << part->metaObject()->className();
        }
    }
}

TEST_F(WindowTest, WindowCarriesTheProgramsIcon) {
    SetProgramIdentity();
    EXPECT_EQ(Str(QGuiApplication::desktopFileName()), "pl.ruzerod.Dudedur");
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 48, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size << " pixels";
        // Drawn from the file, not scaled from another size: the picture has the size itself.
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size << " pixels";
    }
    const auto window = MakeWindow();
    const Controls ui(*window);
    EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey()) << "the window takes it up";
}

TEST(QtTexts, AreInPolish) {
    if (!QFile::exists(QtPolishTranslationFile())) {
        GTEST_SKIP() << Str(QtPolishTranslationFile())
                     << " is missing: Debian package qt6-translations-l10n installs it";
    }
    {
        QTranslator translator;
        ASSERT_TRUE(InstallQtPolishTexts(translator));
        const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(Str(buttons.button(QDialogButtonBox::Ok)->text()), "OK");
        EXPECT_EQ(Str(buttons.button(QDialogButtonBox::Cancel)->text()), "Anuluj");
    }
    // Destroying the translator takes its texts away again.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(Str(buttons.button(QDialogButtonBox::Cancel)->text()), "Cancel");
}

}  // namespace
}  // namespace dudedur::app
