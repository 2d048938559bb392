/*
 * Shows and edits the parts of a sheet, a vector of PartOptions the page holds by reference and so
 * does not own. Every button, spin box or text edit changes parts_, then ShowParts rebuilds the
 * list and ShowSelection refreshes the buttons, limits and totals. Changed then tells the host.
 * Everything outside the page goes through the Host callbacks: the current form options, messages,
 * turning to the options pages, picking a file and reporting changes. Save and open write and read
 * a sheet plan: the host's options together with the parts.
 */
#include "app/parts_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <numeric>

#include "app/focus_handover.h"
#include "app/office_style.h"
#include "app/part_summary.h"
#include "frontend/form_request.h"
#include "settings/sheet_plan_file.h"

namespace dudedur::app {
namespace {

using settings::PartOptions;

// The page's controls, in pixels of its 569 x 429 area and of their group boxes.
constexpr int kButtonY = 148;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 4;
constexpr int kFileButtonWidth = 129;
// Left edge of the spin box and the instruction edit; their captions fill the 144 pixels before
// it.
constexpr int kControlX = 150;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromUtf8(name));
    // Read out without the mnemonic's '&' and the dots of a button that opens a box.
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(u'…'));
    button->setGeometry(place);
    return button;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy, int y) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Width 144 (150 - 6) leaves 6 pixels between a caption's right edge and its control.
    label->setGeometry(0, y, kControlX - 6, 21);
    label->setBuddy(buddy);
    return label;
}

// Why a part's number of problems stops at `maximum`, the others having `others` of a set's
// `most`.
QString LimitReason(int32_t maximum, int32_t others, int32_t most, bool largePrint) {
    // Example: maximum 8, others 12, most 20 gives "najwyżej 8: pozostałe części mają 12 z 20
    // zadań zestawu". With no other parts, the reason is the set's own size, or the size in large
    // print.
    if (others > 0) {
        return QStringLiteral("najwyżej %1: pozostałe części mają %2 z %3 zadań zestawu")
            .arg(maximum)
            .arg(others)
            .arg(most);
    }
    return largePrint ? QStringLiteral("najwyżej %1 w dużym druku").arg(maximum)
                      : QStringLiteral("najwyżej %1 w zestawie").arg(maximum);
}

// Total problems over all parts; an empty vector gives 0.
int32_t Rows(const std::vector<PartOptions>& parts) {
    return std::accumulate(
        parts.begin(), parts.end(), int32_t{0},
        [](int32_t sum, const PartOptions& part) { return sum + part.problems; });
}

}  // namespace

// Takes the parts by value and returns them with settings::ApplyFormRule applied to each part's
// options.
std::vector<PartOptions> PartsAsShown(std::vector<PartOptions> parts) {
    for (PartOptions& part : parts) settings::ApplyFormRule(part.options);
    return parts;
}

// The page keeps a reference to parts, so the vector must outlive it. Signals are connected only
// after BuildControls, because the members are null until then.
PartsPage::PartsPage(std::vector<PartOptions>& parts, Host host, QWidget* parent)
    : QWidget(parent), parts_(parts), host_(std::move(host)) {
    setObjectName(QStringLiteral("PartsPage"));
    BuildControls();
    connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowSelection(); });
    connect(add_, &QPushButton::clicked, this, [this] { AddCurrent(); });
    connect(replace_, &QPushButton::clicked, this, [this] { ReplaceSelected(); });
    connect(show_, &QPushButton::clicked, this, [this] { ShowSelectedInOptions(); });
    connect(up_, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    // Also fired by setMaximum or setValue; ShowSelection blocks those, so only the user's own
    // changes reach ProblemsChanged.
    connect(problems_, &QSpinBox::valueChanged, this, [this](int n) { ProblemsChanged(n); });
    connect(instruction_, &QLineEdit::textEdited, this,
            [this](const QString& text) { InstructionEdited(text); });
    connect(save_, &QPushButton::clicked, this, [this] { SaveSheet(); });
    connect(open_, &QPushButton::clicked, this, [this] { OpenSheet(); });
    ShowParts();
    if (!parts_.empty()) Select(0);
}

void PartsPage::BuildControls() {
    auto* group = new QGroupBox(QStringLiteral("  Części arkusza  "), this);
    group->setObjectName(QStringLiteral("AdvGroupBoxCzesci"));
    group->setGeometry(12, 12, 545, 296);

    list_ = new QListWidget(group);
    list_->setObjectName(QStringLiteral("ListaCzesci"));
    list_->setAccessibleName(QStringLiteral("Części arkusza"));
    list_->setGeometry(12, 24, 521, 116);

    // A row of buttons under the list, each as wide as its caption needs.
    int x = 12;
    // Each call returns the next place and moves x past it. Widths 122, 104, 100, 58, 58 and 58
    // start at 12, 138, 246, 350, 412 and 474, so "Usuń" ends at 532, in line with the list's
    // right edge at 533.
    const auto nextButton = [&x](int width) {
        const QRect place(x, kButtonY, width, kButtonHeight);
        x += width + kButtonGap;
        return place;
    };
    add_ = AddButton(group, "ButtonDodajCzesc", QStringLiteral("Dodaj bieżące opcje"),
                     nextButton(122));
    replace_ =
        AddButton(group, "ButtonZastapCzesc", QStringLiteral("Zastąp bieżącymi"), nextButton(104));
    show_ =
        AddButton(group, "ButtonPokazCzesc", QStringLiteral("Pokaż w opcjach"), nextButton(100));
    up_ = AddButton(group, "ButtonCzescWGore", QStringLiteral("W górę"), nextButton(58));
    down_ = AddButton(group, "ButtonCzescWDol", QStringLiteral("W dół"), nextButton(58));
    remove_ = AddButton(group, "ButtonUsunCzesc", QStringLiteral("Usuń"), nextButton(58));

    problems_ = new QSpinBox(group);
    problems_->setObjectName(QStringLiteral("SpinLiczbaZadanCzesci"));
    // A first range only; ShowSelection narrows the maximum to the room left in a set.
    problems_->setRange(1, kMaxRowsPerSet);
    problems_->setValue(kDefaultPartProblems);
    problems_->setGeometry(kControlX, 184, 70, 21);
    SetSpinBoxColours(problems_);
    AddLabel(group, "SpinLiczbaZadanCzesciLabel", QStringLiteral("Liczba zadań w części"),
             problems_, 184);
    // Why the number stops where it does.
    limit_ = new QLabel(group);
    limit_->setObjectName(QStringLiteral("LabelLimitCzesci"));
    // The reason starts 8 pixels right of the spin box (150 + 70) at 228 and ends at 533, for a
    // width of 305.
    limit_->setGeometry(kControlX + 78, 184, 533 - kControlX - 78, 21);

    instruction_ = new QLineEdit(group);
    instruction_->setObjectName(QStringLiteral("EditPolecenie"));
    instruction_->setGeometry(kControlX, 211, 383, 21);
    AddLabel(group, "EditPolecenieLabel", QStringLiteral("Polecenie"), instruction_, 211);

    rows_ = new QLabel(group);
    rows_->setObjectName(QStringLiteral("LabelRazem"));
    rows_->setGeometry(12, 242, 521, 20);
    auto* hint = new QLabel(
        QStringLiteral("Liczba zestawów, zestawy na stronie, powtórzenia i linia ucznia są "
                       "wspólne dla całego arkusza."),
        group);
    hint->setObjectName(QStringLiteral("LabelWspolne"));
    hint->setGeometry(12, 264, 521, 20);

    auto* file = new QGroupBox(QStringLiteral("  Plik arkusza  "), this);
    file->setObjectName(QStringLiteral("AdvGroupBoxPlikArkusza"));
    file->setGeometry(12, 318, 545, 60);
    save_ = AddButton(file, "ButtonZapiszArkusz", QStringLiteral("Zapisz arkusz…"),
                      {12, 24, kFileButtonWidth, 24});
    open_ = AddButton(file, "ButtonOtworzArkusz", QStringLiteral("Otwórz arkusz…"),
                      {12 + kFileButtonWidth + 8, 24, kFileButtonWidth, 24});

    QWidget* const order[] = {list_,   add_,      replace_,     show_, up_,  down_,
                              remove_, problems_, instruction_, save_, open_};
    // Chains each control to the next, so Tab follows the array from the list to "Otwórz arkusz…".
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void PartsPage::ShowParts() {
    // Read before the list is cleared. A row still within parts_ keeps its place: removing row 1
    // of 3 leaves row 1 selected, now showing the former third part. A row that no longer fits
    // reads as -1 and clamps to 0.
    const int selected = Selected();
    {
        // Without the blocker, clear and setCurrentRow would run ShowSelection on a half-filled
        // list; it runs once, afterwards.
        const QSignalBlocker blocker(list_);
        list_->clear();
        for (std::size_t place = 0; place < parts_.size(); ++place) {
            const QString line = Text(PartSummary(place, parts_[place], DrawnBlanks()));
            auto* item = new QListWidgetItem(line, list_);
            item->setToolTip(line);
        }
        if (!parts_.empty()) {
            list_->setCurrentRow(std::clamp(selected, 0, static_cast<int>(parts_.size()) - 1));
        }
    }
    ShowSelection();
}

int PartsPage::Selected() const {
    const int row = list_->currentRow();
    // -1 both for no current row and for a row beyond parts_.
    return row >= 0 && row < static_cast<int>(parts_.size()) ? row : -1;
}

void PartsPage::Select(int place) { list_->setCurrentRow(place); }

void PartsPage::ShowSelection() {
    const int selected = Selected();
    const bool any = selected >= 0;
    const int count = static_cast<int>(parts_.size());
    // A button turning grey hands its focus to a harmless control, never on to "Zastąp
    // bieżącymi" or "Usuń".
    const bool up = any && selected > 0;
    const bool down = any && selected + 1 < count;
    // Each entry gives a button, whether it is enabled, and the control that takes its focus if it
    // is greyed while focused. "W górę" hands focus to "W dół" when that one stays usable, and the
    // other way round.
    EnableKeepingFocus({{add_, count < kMaxSheetParts, list_},
                        {replace_, any, list_},
                        {show_, any, list_},
                        {up_, up, down ? static_cast<QWidget*>(down_) : list_},
                        {down_, down, up ? static_cast<QWidget*>(up_) : list_},
                        {remove_, any, list_}});
    problems_->setEnabled(any);
    instruction_->setEnabled(any);
    const bool largePrint = host_.readOptions().AdvOfficeCheckBoxDuzyDruk;
    const int32_t most = MaxRowsPerSet(largePrint);
    {
        // Keeps setMaximum and setValue from emitting valueChanged, which would run
        // ProblemsChanged, rebuild the list and report a change nobody made.
        const QSignalBlocker spinBlocker(problems_);
        if (any) {
            const PartOptions& part = parts_[static_cast<std::size_t>(selected)];
            // The room the other parts leave; a settings file edited by hand, or large print
            // ticked later, may leave less than the part has, which may then only shrink.
            const int32_t others = RowsOfOthers(selected);
            problems_->setMaximum(
                std::clamp(std::max(part.problems, most - others), 1, kMaxRowsPerSet));
            problems_->setValue(part.problems);
            instruction_->setText(Text(PartInstructionOf(part, DrawnBlanks())));
            limit_->setText(LimitReason(problems_->maximum(), others, most, largePrint));
        } else {
            problems_->setMaximum(most);
            problems_->setValue(kDefaultPartProblems);
            instruction_->clear();
            limit_->clear();
        }
    }
    // Large print is read from the host on every call, so the totals follow the form's current
    // choice.
    rows_->setText(
        parts_.empty()
            ? QStringLiteral("Bez części arkusz ma zadania jednego rodzaju, z opcji pozostałych "
                             "stron.")
            : QStringLiteral("Zadań w zestawie: %1 z najwyżej %2%3.")
                  .arg(Rows(parts_))
                  .arg(most)
                  .arg(largePrint ? QStringLiteral(" w dużym druku") : QString()));
}

// Blanks follow the host's current options, so the instructions shown change with them.
BlankStyle PartsPage::DrawnBlanks() const { return DrawnBlanksOf(host_.readOptions()); }

int32_t PartsPage::RowsOfOthers(int place) const {
    // place must be a valid index; the result is the total minus that part's own problems.
    return Rows(parts_) - parts_[static_cast<std::size_t>(place)].problems;
}

bool PartsPage::MakePart(int32_t problems, PartOptions& part) {
    // The part's options come from the host's current form through settings::WithPartOptions with
    // a default FormOptions.
    part.options = settings::WithPartOptions(host_.readOptions(), settings::FormOptions{});
    part.problems = problems;
    // The refusals of a part that the sheet would refuse, before it joins the sheet.
    const Result<SheetPart> checked = SheetPartFrom(part, DrawnBlanks());
    // On refusal the message is shown and false is returned. part is already overwritten, but the
    // callers leave parts_ untouched.
    if (!checked.ok()) {
        host_.showMessage(checked.message());
        return false;
    }
    return true;
}

void PartsPage::AddCurrent() {
    if (static_cast<int32_t>(parts_.size()) >= kMaxSheetParts) {
        host_.showMessage("Arkusz ma już " + std::to_string(kMaxSheetParts) +
                          " części, najwięcej, ile może mieć.");
        return;
    }
    const bool largePrint = host_.readOptions().AdvOfficeCheckBoxDuzyDruk;
    // Example: most 20 and parts totalling 17 leave 3, so the new part gets
    // min(kDefaultPartProblems, 3).
    const int32_t free = MaxRowsPerSet(largePrint) - Rows(parts_);
    if (free < 1) {
        host_.showMessage("Części mają już razem " + std::to_string(Rows(parts_)) +
                          " zadań, najwięcej, ile mieści zestaw" +
                          (largePrint ? " w dużym druku" : "") +
                          ". Zmniejsz liczbę zadań którejś części.");
        return;
    }
    PartOptions part;
    if (!MakePart(std::min(kDefaultPartProblems, free), part)) return;
    parts_.push_back(std::move(part));
    ShowParts();
    // ShowParts keeps the old row, so the new last part is selected here.
    Select(static_cast<int>(parts_.size()) - 1);
    Changed();
}

void PartsPage::ReplaceSelected() {
    const int selected = Selected();
    if (selected < 0) return;
    PartOptions& old = parts_[static_cast<std::size_t>(selected)];
    PartOptions part;
    // A replaced part keeps its number of problems and any instruction typed for it; only its
    // options come from the form.
    part.instruction = old.instruction;
    if (!MakePart(old.problems, part)) return;
    old = std::move(part);
    ShowParts();
    Changed();
}

void PartsPage::ShowSelectedInOptions() {
    const int selected = Selected();
    if (selected < 0) return;
    // Puts the selected part's options on the form, combined with the host's current options, and
    // then turns to the options.
    host_.showOptions(settings::WithPartOptions(parts_[static_cast<std::size_t>(selected)].options,
                                                host_.readOptions()));
    host_.turnToOptions();
}

void PartsPage::MoveSelected(int step) {
    const int selected = Selected();
    const int target = selected + step;
    // Does nothing at either end, so "W górę" on the first part and "W dół" on the last change
    // nothing.
    if (selected < 0 || target < 0 || target >= static_cast<int>(parts_.size())) return;
    std::swap(parts_[static_cast<std::size_t>(selected)], parts_[static_cast<std::size_t>(target)]);
    ShowParts();
    Select(target);
    Changed();
}

void PartsPage::RemoveSelected() {
    const int selected = Selected();
    if (selected < 0) return;
    // ShowParts then picks the row to select from the old row, clamped to the parts left.
    parts_.erase(parts_.begin() + selected);
    ShowParts();
    Changed();
}

void PartsPage::ProblemsChanged(int problems) {
    const int selected = Selected();
    if (selected < 0) return;
    parts_[static_cast<std::size_t>(selected)].problems = problems;
    // A full rebuild, because the count appears in the part's line and in the total under the
    // list.
    ShowParts();
    Changed();
}

void PartsPage::InstructionEdited(const QString& text) {
    const int selected = Selected();
    if (selected < 0) return;
    PartOptions& part = parts_[static_cast<std::size_t>(selected)];
    // The form's own instruction, typed again, follows the form once more.
    part.instruction.reset();
    const std::string typed = text.toStdString();
    // Only text that differs from the form's own instruction is kept as an override. Only this
    // line of the list is refreshed, since ShowParts would call setText on the edit box being
    // typed in.
    if (typed != PartInstructionOf(part, DrawnBlanks())) part.instruction = typed;
    list_->item(selected)->setText(
        Text(PartSummary(static_cast<std::size_t>(selected), part, DrawnBlanks())));
    list_->item(selected)->setToolTip(list_->item(selected)->text());
    Changed();
}

void PartsPage::SaveSheet() {
    const std::string path = host_.chooseFile(SheetFileChoice::kSave);
    // An empty path means the choice was cancelled.
    if (path.empty()) return;
    const Status written =
        settings::WriteSheetPlan(path, settings::SheetPlan{host_.readOptions(), parts_});
    if (!written.ok()) host_.showMessage(written.message());
}

void PartsPage::OpenSheet() {
    const std::string path = host_.chooseFile(SheetFileChoice::kOpen);
    if (path.empty()) return;
    Result<settings::SheetPlan> plan = settings::ReadSheetPlan(path);
    if (!plan.ok()) {
        host_.showMessage(plan.message());
        return;
    }
    // Parts read from a file go through the form rule like any others, then the first part is
    // selected.
    parts_ = PartsAsShown(std::move(plan.value().parts));
    host_.showOptions(plan.value().options);
    ShowParts();
    if (!parts_.empty()) Select(0);
    Changed();
}

// The single place every edit reports to the host.
void PartsPage::Changed() { host_.partsChanged(); }

}  // namespace dudedur::app
