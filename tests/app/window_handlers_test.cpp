// The handlers of the main window: the brackets rule, page changes, activation after a box,
// saving at close, and the generate button's successes and refusals.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/promise_box.h"
#include "model/sweep.h"
#include "settings/settings_store.h"
#include "window_fixture.h"

namespace dudedur::app {
namespace {

// Each case builds a fresh window, sets up the three-argument box and the brackets box, then
// clicks the three-argument box once. The first case goes from ticked to cleared, so the brackets
// must end cleared and disabled. The second goes from cleared to ticked, so the brackets must
// become enabled but stay cleared.
TEST_F(WindowTest, BracketsFollowTheThreeArgumentBox) {
    // The three `Before` fields set up the state before the click, and the two `After` fields are
    // what the brackets box must show after it.
    struct Case {
        const char* name;
        bool threeBefore;
        bool bracketsBefore;
        bool bracketsAfter;
        bool bracketsEnabledAfter;
    };
    const Case cases[] = {
        {"clearing three arguments clears and disables brackets", true, true, false, false},
        {"ticking three arguments enables brackets but leaves them cleared", false, false, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = MakeWindow();
        const Controls ui(*window);
        ui.AdvOfficeCheckBoxTrzSkladniki()->setChecked(c.threeBefore);
        // The brackets box is enabled only when three arguments are ticked, so each case starts
        // from a state the rule itself allows.
        ui.AdvOfficeCheckBoxNawiasy()->setEnabled(c.threeBefore);
        ui.AdvOfficeCheckBoxNawiasy()->setChecked(c.bracketsBefore);
        // click() toggles the checked state the way a user does, unlike the setChecked calls
        // above, so the window's reaction to the click is what is tested.
        ui.AdvOfficeCheckBoxTrzSkladniki()->click();
        EXPECT_EQ(ui.AdvOfficeCheckBoxNawiasy()->isChecked(), c.bracketsAfter);
        EXPECT_EQ(ui.AdvOfficeCheckBoxNawiasy()->isEnabled(), c.bracketsEnabledAfter);
    }
}

TEST_F(WindowTest, StoredBracketsWithoutThreeArgumentsStartClearedAndSaveAsCleared) {
    // The stored file breaks the rule: brackets are ticked while three arguments are not. Loading
    // must clear and disable the brackets, and closing must save them as cleared.
    WriteSettings("[Form]\nAdvOfficeCheckBoxNawiasy=1\nAdvOfficeCheckBoxTrzSkladniki=0\n");
    const auto window = MakeWindow();
    const Controls ui(*window);
    EXPECT_FALSE(ui.AdvOfficeCheckBoxNawiasy()->isChecked());
    EXPECT_FALSE(ui.AdvOfficeCheckBoxNawiasy()->isEnabled());
    // Closing saves the options, and the settings file is read back at the same path the window
    // writes to.
    window->close();
    EXPECT_FALSE(settings::LoadSettings(SettingsFile()).AdvOfficeCheckBoxNawiasy);
}

// The window is shown first, because a widget of a hidden window never reports isVisible() as
// true. On AdvOfficePage1 the generate button hides while the close button and HTMLabel1 stay
// visible.
TEST_F(WindowTest, GenerateButtonShowsOnTheSettingsPageOnly) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePage1());
    EXPECT_FALSE(ui.AdvGlowButtonGen()->isVisible());
    EXPECT_TRUE(ui.AdvGlowButton1()->isVisible());
    EXPECT_TRUE(ui.HTMLabel1()->isVisible());
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePagerTesty());
    EXPECT_TRUE(ui.AdvGlowButtonGen()->isVisible());
}

// The window opens on the settings page; after a message it keeps the page the teacher was on, so
// that the next click lands on the control it was aimed at, and its top edge goes to 40 pixels.
TEST_F(WindowTest, AfterAMessageTheWindowKeepsItsPageAndIsAt40Pixels) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // This page is chosen before the window is shown, and the check below expects the first show
    // to switch to AdvOfficePagerTesty anyway.
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageWiecej());
    Show(*window);
    EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePagerTesty()) << "first shown";
    // A start at (100, 300) makes the move to a top edge of 40 detectable, and the left edge of
    // 100 must stay.
    window->move(100, 300);
    ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageWiecej());
    // Clearing addition leaves no operation ticked, so the press below ends in the no-operation
    // message, which the fixture records instead of showing a box.
    ui.CBDodawanie()->setChecked(false);

    ui.AdvGlowButtonGen()->click();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePageWiecej());
    // After the message the button stays visible on this page.
    EXPECT_TRUE(ui.AdvGlowButtonGen()->isVisible());
    EXPECT_EQ(window->y(), 40);
    EXPECT_EQ(window->x(), 100) << "the left edge stays";
}

// The real code box: a code refused before stands in it selected, so that typing replaces it and
// the arrows correct it; what the teacher gives comes back trimmed.
TEST_F(WindowTest, TheCodeBoxHoldsARefusedCodeSelected) {
    // DefaultWindowServices() is used here instead of the fixture's Services(), so askSheetCode
    // opens a real QInputDialog instead of a recorder.
    const WindowServices services = DefaultWindowServices();
    const struct {
        const char* name;
        bool accept;
        std::string answer;
    } cases[] = {{"cancelled", false, ""}, {"given", true, "1E39"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString shown;
        QString selected;
        // askSheetCode blocks inside the dialog's own event loop, so a timer that fires within
        // that loop finds the dialog as the active modal widget and answers it.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            // The timer stops at the first hit, so the dialog is read and answered only once.
            poll.stop();
            const auto* edit = dialog->findChild<QLineEdit*>();
            shown = edit->text();
            selected = edit->selectedText();
            if (c.accept) {
                // The padding spaces around "1E39" must be gone from the returned answer, which
                // shows the trimming. A rejected dialog must give an empty string.
                dialog->setTextValue(QStringLiteral(" 1E39 "));
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        poll.start(10);
        // "1E3" stands for the code refused before. It must be both the edit's text and its
        // selected text when the dialog opens.
        EXPECT_EQ(services.askSheetCode(nullptr, "1E3"), c.answer);
        EXPECT_EQ(shown, QStringLiteral("1E3"));
        EXPECT_EQ(selected, QStringLiteral("1E3"));
    }
}

// Activation through the window system: back from a window of the program the window applies the
// brackets rule and goes to 40 pixels, keeping its page; back from another program it stays as
// the user left it.
TEST_F(WindowTest, ActivationComesOnlyFromTheProgramsOwnWindows) {
    const struct {
        const char* name;
        bool fromOwnWindow;
    } cases[] = {{"back from a window of the program", true}, {"back from another program", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto window = MakeWindow();
        const Controls ui(*window);
        Show(*window);
        window->move(100, 300);
        ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePage1());

        // The second top-level widget gives the focus change a real window of this program to
        // point at.
        QWidget other;
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        // What the window system reports when the focus leaves for the other window.
        emit qApp->focusWindowChanged(c.fromOwnWindow ? other.windowHandle() : nullptr);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);

        // Only the own-window case moves the top edge to 40. The page and the left edge stay as
        // they were in both cases.
        const bool activated = c.fromOwnWindow;
        EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePage1());
        EXPECT_EQ(window->y() == 40, activated);
        EXPECT_EQ(window->x(), 100);
    }
}

TEST_F(WindowTest, ClosingByAnyMeansSavesEveryOption) {
    // The options set below are the values each closing route must write to the file and
    // LoadSettings must then return whole.
    settings::FormOptions changed;
    changed.CBDodawanie = false;
    changed.CBMnozenie = true;
    changed.AdvOfficeCheckBoxTrzSkladniki = true;
    changed.AdvOfficeCheckBoxNawiasy = true;
    changed.AdvOfficeCheckBoxPominZeroIJeden = true;
    changed.ComboZakresDodawanie = 4;  // the second "30"
    changed.ComboZakresOdejmowanie = 4;
    changed.AdvComboBoxLiczbaZadan = 2;
    changed.AdvComboBoxLiczbaZestawow = 6;
    changed.AdvComboBoxLiczbaNaStronie = 0;

    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*close)(TFormZadaniaForm&);
    };
    const Case cases[] = {
        {"Zamknij", [](TFormZadaniaForm& w) { Controls(w).AdvGlowButton1()->click(); }},
        {"the title bar's close box", [](TFormZadaniaForm& w) { w.windowHandle()->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file stops the previous case's save from passing the comparison at the end
        // of this case.
        std::filesystem::remove(SettingsFile());
        const auto window = MakeWindow();
        const Controls ui(*window);
        Show(*window);
        // ShowFormOptions puts these options into the controls, and closing must then write them
        // back unchanged.
        window->ShowFormOptions(changed);
        c.close(*window);
        // Both the Zamknij button and the window handle's close() hide the window.
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(settings::LoadSettings(SettingsFile()), changed);
    }
}

// The test expects clearing addition alone to leave no operation ticked. The press must then give
// only the message: no error, no file in the output folder and nothing opened.
TEST_F(WindowTest, PressWithNoOperationShowsTheMessageAndWritesNothing) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    ui.CBDodawanie()->setChecked(false);
    ui.AdvGlowButtonGen()->click();
    EXPECT_EQ(messages, std::vector<std::string>{kNoOperationMessage});
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(OutputFiles().empty());
    EXPECT_TRUE(opened.empty());
}

// Both problems are stored at once: no addition, and an index of -1 for the set count. Only the
// no-operation message appears, and the empty list raises no error.
TEST_F(WindowTest, NoOperationOutranksAnEmptyList) {
    WriteSettings("[Form]\nCBDodawanie=0\nAdvComboBoxLiczbaZestawow=-1\n");
    const auto window = MakeWindow();
    const Controls ui(*window);
    ui.AdvGlowButtonGen()->click();
    EXPECT_EQ(messages, std::vector<std::string>{kNoOperationMessage});
    EXPECT_TRUE(errors.empty());
}

// A full press: one PDF file must be written, start with the "%PDF-" header and be passed to the
// opener. The progress bar must end full at a maximum of 100.
TEST_F(WindowTest, PressWritesTheWorksheetOpensItAndLeavesTheBarFull) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.CBOdejmowanie()->setChecked(true);
    ui.AdvGlowButtonGen()->click();

    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(errors.empty());
    const std::vector<std::string> files = OutputFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].ends_with(".pdf")) << files[0];
    EXPECT_EQ(testing::ReadFile(files[0]).substr(0, 5), "%PDF-");
    EXPECT_EQ(opened, files) << "the finished document goes to the viewer";
    EXPECT_EQ(ui.AdvProgress1()->maximum(), 100);
    EXPECT_EQ(ui.AdvProgress1()->value(), ui.AdvProgress1()->maximum());
    EXPECT_NE(window->LastDocumentTime(), 0);
    ASSERT_NE(window->LastSheet(), nullptr);
    // The window keeps the last sheet it made. Its first part's catalogue must hold at least one
    // problem.
    EXPECT_GT(window->LastSheet()->catalogues->Parts()[0].catalogue->ProblemCount(), 0);
}

TEST_F(WindowTest, EmptyStoredListIsReportedAndTheWindowGoesOn) {
    // The stored index 7 is not kept: the list starts with no entry selected and empty text.
    WriteSettings("[Form]\nAdvComboBoxLiczbaZestawow=7\n");
    const auto window = MakeWindow();
    const Controls ui(*window);
    EXPECT_EQ(ui.AdvComboBoxLiczbaZestawow()->currentIndex(), -1);
    EXPECT_EQ(ui.AdvComboBoxLiczbaZestawow()->currentText(), "");

    ui.AdvGlowButtonGen()->click();
    // The error names the list that has no selection, and no file is written.
    EXPECT_EQ(errors,
              std::vector<std::string>{"Lista \"Liczba zestawów\" nie ma wybranej pozycji"});
    EXPECT_TRUE(OutputFiles().empty());

    // The user picks an entry and presses again.
    ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(0);
    // After an entry is picked, a second press adds no error and writes one file.
    ui.AdvGlowButtonGen()->click();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(OutputFiles().size(), 1u);
}

// A refusal from the write step goes to the message recorder and an error goes to the error
// recorder, each with the status's own text.
TEST_F(WindowTest, RefusalOfTheActionIsShownAsAMessageAndAnErrorInTheErrorBox) {
    struct Case {
        Status failure;
        std::vector<std::string> messages;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {Status::Refusal("Nie można usunąć pliku"), {"Nie można usunąć pliku"}, {}},
        {Status::Error("Nie można zapisać pliku"), {}, {"Nie można zapisać pliku"}},
    };
    for (const Case& c : cases) {
        // The recorders belong to the fixture and outlive each loop pass, so they are emptied per
        // case.
        messages.clear();
        errors.clear();
        WindowServices services = Services();
        // writeSheet is replaced so that it always fails with the case's status. It captures `c`
        // by reference, which is sound because the window dies within the same pass.
        services.writeSheet = [&c](const MadeSheet&, const SheetOutput&, TRolePDF&, std::time_t) {
            return Result<std::string>(c.failure);
        };
        const auto window = MakeWindow(std::move(services));
        const Controls ui(*window);
        ui.AdvGlowButtonGen()->click();
        EXPECT_EQ(messages, c.messages) << c.failure.message();
        EXPECT_EQ(errors, c.errors) << c.failure.message();
    }
}

// A thrown exception object is shown by its message. Any other thrown value is shown as an empty
// error. The window must keep handling events after either one.
TEST_F(WindowTest, ExceptionInAHandlerIsShownAndTheWindowGoesOn) {
    struct Case {
        const char* name;
        void (*raise)();
        const char* shown;
    };
    const Case cases[] = {
        {"an exception object", [] { throw std::runtime_error("Brak pamięci"); }, "Brak pamięci"},
        {"any other thrown value", [] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        std::filesystem::remove(SettingsFile());  // the previous case saved its options
        WindowServices services = Services();
        // The function pointer is captured by value. raise() throws in both cases, so the return
        // after it is never reached.
        services.writeSheet = [raise = c.raise](const MadeSheet&, const SheetOutput&, TRolePDF&,
                                                std::time_t) -> Result<std::string> {
            raise();
            return std::string();
        };
        const auto window = MakeWindow(std::move(services));
        const Controls ui(*window);
        Show(*window);
        ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePageWiecej());
        ui.AdvGlowButtonGen()->click();
        // Exactly one error is recorded for the throw, and the page the user was on stays current.
        EXPECT_EQ(errors, std::vector<std::string>{c.shown});
        EXPECT_EQ(ui.AdvOfficePager1()->currentWidget(), ui.AdvOfficePageWiecej());

        // Later events are handled as before.
        ui.AdvOfficeCheckBoxTrzSkladniki()->click();
        EXPECT_TRUE(ui.AdvOfficeCheckBoxNawiasy()->isEnabled());
        ui.AdvGlowButton1()->click();
        EXPECT_FALSE(window->isVisible());
    }
}

// A sheet that breaks a promise of its options is written only when the teacher, told what will
// happen and how to avoid it, goes on; a sheet that keeps them is written without a question.
TEST_F(WindowTest, ABrokenPromiseIsAskedAboutBeforeTheSheetIsWritten) {
    // A case's `choose` changes controls before the press, and `goOn` is what the recorded
    // question answers.
    struct Case {
        const char* name;
        std::function<void(const Controls&)> choose;
        bool goOn;
        std::string warning;  // the start of the question; none asked when empty
    };
    const Case cases[] = {
        {"the first run's sheet", [](const Controls&) {}, false, ""},
        {"5 + 5 alone, cancelled",
         [](const Controls& ui) { ui.AdvSpinEditNajmniejszaLiczba()->setValue(5); }, false,
         "Do wybranych opcji pasuje tylko jedno zadanie"},
        {"5 + 5 alone, written anyway",
         [](const Controls& ui) { ui.AdvSpinEditNajmniejszaLiczba()->setValue(5); }, true,
         "Do wybranych opcji pasuje tylko jedno zadanie"},
        {"66 additions, ten sets of 18 without repeats in the sheet",
         [](const Controls& ui) {
             // Ten sets of 18 need 180 problems while only 66 additions fit, so repeats cannot be
             // avoided despite "bez powtórzeń w arkuszu".
             ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(6);  // "10"
             ui.AdvComboBoxLiczbaZadan()->setCurrentIndex(2);     // "18"
             ui.AdvComboBoxPowtorzenia()->setCurrentIndex(2);     // "bez powtórzeń w arkuszu"
         },
         false, "Niektóre zadania się powtórzą, choć wybrano „bez powtórzeń w arkuszu”"},
        {"five additions for six groups",
         [](const Controls& ui) {
             // Smallest number 4 and smallest result 9 leave five additions, per the case name,
             // for six groups, which must raise the warning that starts "Niektóre wersje arkusza
             // (6)".
             ui.AdvSpinEditNajmniejszaLiczba()->setValue(4);
             ui.AdvSpinEditNajmniejszyWynik()->setValue(9);
             ui.AdvComboBoxArkuszDla()->setCurrentIndex(1);  // "grup"
             ui.AdvSpinEditLiczbaGrup()->setValue(6);
         },
         false, "Niektóre wersje arkusza (6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty output folder, no stored settings, no recorded question,
        // and the recorder answering with the case's `goOn`.
        std::filesystem::remove_all(OutputFolder());
        std::filesystem::remove(SettingsFile());  // the previous case saved its options
        asked.clear();
        writeAnyway = c.goOn;
        const auto window = MakeWindow();
        const Controls ui(*window);
        c.choose(ui);
        ui.AdvGlowButtonGen()->click();
        if (c.warning.empty()) {
            EXPECT_TRUE(asked.empty());
        } else {
            ASSERT_EQ(asked.size(), 1u);
            // The question must start with the case's warning and contain "Aby tego uniknąć", the
            // part that tells how to avoid the problem.
            EXPECT_TRUE(asked.front().starts_with(c.warning)) << asked.front();
            EXPECT_NE(asked.front().find("Aby tego uniknąć"), std::string::npos) << asked.front();
        }
        // A file is written unless a question was asked and the answer was to cancel.
        EXPECT_EQ(OutputFiles().empty(), !c.warning.empty() && !c.goOn);
        // A document is opened exactly when one was written.
        EXPECT_EQ(opened.empty(), OutputFiles().empty());
        opened.clear();
    }
}

// The real box: the warning, "Generuj mimo to" and "Anuluj", the latter taken by Enter.
TEST_F(WindowTest, ThePromiseBoxOffersToGoOnOrCancel) {
    const struct {
        const char* press;  // the button's text; Enter when empty
        bool goOn;
    } cases[] = {{"Generuj mimo to", true}, {"Anuluj", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        QStringList buttons;
        QString text;
        // A zero-delay timer fires inside the box's modal event loop, once the box is the active
        // modal widget. The ASSERT inside returns only from this lambda.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            if (*c.press == '\0') {
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            // Only the button whose text matches `press` is clicked.
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QString::fromUtf8(c.press)) button->click();
            }
        });
        EXPECT_EQ(AskToWriteAnyway(nullptr, "Niektóre zadania się powtórzą."), c.goOn);
        EXPECT_EQ(text.toStdString(), "Niektóre zadania się powtórzą.");
        // Sorting makes the comparison independent of the order in which buttons() returns the
        // buttons.
        buttons.sort();
        EXPECT_EQ(buttons,
                  QStringList({QStringLiteral("Anuluj"), QStringLiteral("Generuj mimo to")}));
    }
}

}  // namespace
}  // namespace dudedur::app
