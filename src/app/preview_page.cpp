/*
 * Runs the preview page: a bar of page arrows, a page counter and two buttons sits over a picture
 * pane and a hint line. Sheets and page pictures are made on Qt's global thread pool. Their
 * answers come back to the window's thread as queued calls, guarded by a QPointer. The request
 * counters sheetRequest_ and adoptedRequest_ drop stale sheets, and the shownSheet_/shownPage_
 * pair drops stale pictures. SetSheet is where every sheet, new, redrawn or taken back, is
 * installed: it clamps the page, asks for a picture and updates the zoom window. AdoptSheet and
 * RedrawRow push the sheet they replace onto undo_, and Undo pops it.
 */
#include "app/preview_page.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QThreadPool>
#include <algorithm>
#include <ctime>
#include <exception>

#include "app/focus_handover.h"
#include "app/page_picture.h"
#include "app/preview_picture.h"
#include "app/preview_zoom.h"
#include "worksheet/kept_draw.h"
#include "worksheet/page_preview.h"
#include "worksheet/sheet_code.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur::app {

namespace {

// The page's controls, in pixels of its 569 x 429 area.
constexpr int kMargin = 12;
constexpr int kBarTop = 6;
constexpr int kBarHeight = 24;
constexpr int kPictureTop = kBarTop + kBarHeight + 6;
// 545 is the area's width of 569 less a kMargin on each side.
constexpr int kPictureWidth = 545;
constexpr int kPictureHeight = 368;
// With the values above kPictureTop is 36 and this is 406, which leaves the hint label 429 - 406 -
// 4 = 19 pixels of height.
constexpr int kHintTop = kPictureTop + kPictureHeight + 2;

// Touches nothing of the window: the sheet's own catalogues, drawn from its seed alone.
SheetAnswer MakeNewSheet(const SheetDefinition& spec, const SheetDraw& draw) {
    Result<SheetCatalogues> catalogues = SheetCatalogues::Index(spec);
    // A failed index leaves made null, which AdoptSheet takes as a refusal and shows as text.
    if (!catalogues.ok()) return {.status = catalogues.status()};
    // The clock is read only for a new sheet; RedrawRow and Undo pass the shown version's
    // documentTime in this place instead.
    return {.status = Status::Ok(),
            .made = std::make_shared<const MadeSheet>(MakeSheet(
                spec, draw, std::make_shared<const SheetCatalogues>(std::move(catalogues.value())),
                std::time(nullptr)))};
}

// The version a page shows, kept alive by its sheet.
std::shared_ptr<const Worksheet> FirstVersion(const std::shared_ptr<const MadeSheet>& made) {
    // Aliasing constructor: the pointer shares ownership of the whole MadeSheet but points at its
    // first version, so made must hold at least one version.
    return {made, &made->versions.front()};
}

// The button is parented to the page, so Qt deletes it with the page; the object name lets it be
// found by name and the accessible name is what screen readers speak.
QPushButton* AddButton(QWidget* page, const char* name, const QString& caption,
                       const QString& spoken, QRect place) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(spoken);
    button->setGeometry(place);
    return button;
}

}  // namespace

PreviewPage::PreviewPage(std::function<Result<SheetDefinition>()> currentSpec,
                         std::function<uint64_t()> newSeed, QWidget* parent)
    : QWidget(parent), currentSpec_(std::move(currentSpec)), newSeed_(std::move(newSeed)) {
    setObjectName(QStringLiteral("PreviewPage"));
    previous_ = AddButton(this, "ButtonPoprzedniaStrona", QStringLiteral("<"),
                          QStringLiteral("Poprzednia strona"), {kMargin, kBarTop, 30, kBarHeight});
    pageNumber_ = new QLabel(this);
    pageNumber_->setObjectName(QStringLiteral("LabelStrona"));
    pageNumber_->setAlignment(Qt::AlignCenter);
    pageNumber_->setGeometry(kMargin + 34, kBarTop, 150, kBarHeight);
    next_ = AddButton(this, "ButtonNastepnaStrona", QStringLiteral(">"),
                      QStringLiteral("Następna strona"), {kMargin + 188, kBarTop, 30, kBarHeight});
    enlarge_ =
        AddButton(this, "ButtonPowieksz", QStringLiteral("Powiększ"),
                  QStringLiteral("Powiększ stronę"), {kMargin + 228, kBarTop, 90, kBarHeight});
    drawAgain_ = AddButton(this, "ButtonLosujPonownie", QStringLiteral("Losuj ponownie"),
                           QStringLiteral("Losuj ponownie"),
                           {kMargin + kPictureWidth - 130, kBarTop, 130, kBarHeight});

    picture_ = new PreviewPicture(this);
    picture_->setObjectName(QStringLiteral("PodgladArkusza"));
    picture_->setAccessibleName(QStringLiteral("Podgląd arkusza"));
    picture_->setAccessibleDescription(
        QStringLiteral("Strzałki w górę i w dół wybierają zadanie, Enter losuje inne w jego "
                       "miejsce, Ctrl+Z cofa; strzałki w lewo i w prawo zmieniają stronę."));
    picture_->setGeometry(kMargin, kPictureTop, kPictureWidth, kPictureHeight);

    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("LabelPodpowiedz"));
    hint_->setGeometry(kMargin, kHintTop, kPictureWidth, 429 - kHintTop - 4);
    // The hint starts in its ordinary wording, not the class note.
    ShowClassNote(false);

    // Tab goes along the bar from left to right, then into the picture.
    setTabOrder(previous_, next_);
    setTabOrder(next_, enlarge_);
    setTabOrder(enlarge_, drawAgain_);
    setTabOrder(drawAgain_, picture_);
    connect(previous_, &QPushButton::clicked, this, [this] { TurnPage(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { TurnPage(1); });
    connect(enlarge_, &QPushButton::clicked, this, [this] { OpenZoom(); });
    connect(drawAgain_, &QPushButton::clicked, this, [this] { DrawAgain(); });
    connect(picture_, &PreviewPicture::RowChosen, this,
            [this](int32_t set, int32_t row) { clickRedrew_ = RedrawRow(set, row); });
    connect(picture_, &PreviewPicture::PageStep, this, [this](int32_t step) { TurnPage(step); });
    // A double-click asks for the page, not for another exercise: its first click is taken back.
    connect(picture_, &PreviewPicture::DoubleClicked, this, [this](bool afterChoice) {
        if (afterChoice && clickRedrew_) Undo();
        // Cleared so that a second double-click does not undo a second time.
        clickRedrew_ = false;
        OpenZoom();
    });
    // Only while the page is on screen: a hidden widget's shortcut does not fire.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] { Undo(); });
    // With no sheet yet the counter is empty and both arrows are disabled.
    ShowPageNumber();
}

PreviewPage::~PreviewPage() = default;

void PreviewPage::Refresh() {
    const Result<SheetDefinition> spec = currentSpec_();
    if (!spec.ok()) {
        // Nothing to make: the answer is the refusal itself, at once.
        std::promise<SheetAnswer> refused;
        // The refusal takes a new request id so that any sheet still being made becomes stale; the
        // promise is already fulfilled, so Settle never blocks on it. askedSpec_ stays as it was,
        // so the next valid options are measured against the last valid ones.
        const int id = ++sheetRequest_;
        refused.set_value({.request = id, .status = spec.status(), .made = nullptr});
        pendingSheet_ = refused.get_future().share();
        AdoptSheet(pendingSheet_.get());
        return;
    }
    // A change that leaves the exercises as they are keeps them, those drawn anew included.
    if (askedSpec_ && DrawKeepsExercises(*askedSpec_, spec.value(), askedDraw_)) {
        // The same seed and redraws, and not undoable, because the exercises do not change.
        StartSheet(spec.value(), askedDraw_, false);
        return;
    }
    // Undoable only once a sheet has been asked for; the very first sheet has nothing to go back
    // to.
    StartSheet(spec.value(), {.seed = newSeed_()}, askedSpec_.has_value());
}

void PreviewPage::DrawAgain() {
    const Result<SheetDefinition> spec = currentSpec_();
    if (!spec.ok()) {
        Refresh();  // shows why there is no sheet
        return;
    }
    StartSheet(spec.value(), {.seed = newSeed_()}, askedSpec_.has_value());
}

void PreviewPage::StartSheet(const SheetDefinition& spec, const SheetDraw& draw, bool undoable) {
    // Raised first, so that any answer still in flight no longer matches and is dropped.
    const int id = ++sheetRequest_;
    // Set at once rather than when the answer arrives, so that a Refresh made meanwhile is
    // compared with this request.
    askedSpec_ = spec;
    askedDraw_ = draw;
    auto promise = std::make_shared<std::promise<SheetAnswer>>();
    pendingSheet_ = promise->get_future().share();
    // The first page's picture comes with the sheet, so that a change of options is shown after
    // one trip to the worker.
    const int32_t page = page_;
    const double ratio = picture_->devicePixelRatioF();
    QPointer<PreviewPage> window(this);
    const QSize pane = picture_->size();
    QThreadPool::globalInstance()->start([window, promise, spec, draw, id, undoable, page, ratio,
                                          pane] {
        SheetAnswer answer;
        PagePicture picture;
        // Any exception becomes an error status; the picture then stays empty and is not shown.
        try {
            answer = MakeNewSheet(spec, draw);
            if (answer.made != nullptr) {
                const std::shared_ptr<const Worksheet> sheet = FirstVersion(answer.made);
                const double dpi = FittingDotsPerInch(*sheet, pane.width(), pane.height()) * ratio;
                // For example, with page_ at 5 and a new sheet of 3 pages, page 3 is drawn;
                // SetSheet clamps page_ the same way, so ShowPicture's check accepts it.
                picture =
                    DrawPagePicture(sheet, std::clamp(page, 1, PageCount(*sheet)), dpi, ratio);
            }
        } catch (const std::exception& error) {
            answer = {.status = Status::Error(error.what()), .made = nullptr};
        }
        answer.request = id;
        answer.undoable = undoable;
        // Fulfilled before the queued call, so Settle can take the answer at once. The queued
        // AdoptSheet then finds the request already adopted and returns.
        promise->set_value(answer);
        QMetaObject::invokeMethod(
            window,
            [window, answer, picture] {
                if (!window) return;
                window->AdoptSheet(answer);
                if (picture.sheet != nullptr) window->ShowPicture(picture);
            },
            Qt::QueuedConnection);
    });
}

Result<std::shared_ptr<const MadeSheet>> PreviewPage::SettledSheet() {
    // May block the window's thread until the worker finishes.
    Settle();
    if (!status_.ok()) return status_;
    return made_;
}

void PreviewPage::Settle() {
    // Before any request both counters are 0, so an empty pendingSheet_ is never waited on.
    if (adoptedRequest_ != sheetRequest_) AdoptSheet(pendingSheet_.get());
}

void PreviewPage::AdoptSheet(const SheetAnswer& answer) {
    // An older request, or the newest taken already by SettledSheet.
    if (answer.request != sheetRequest_ || answer.request == adoptedRequest_) return;
    adoptedRequest_ = answer.request;
    status_ = answer.status;
    if (!status_.ok()) {
        made_ = nullptr;
        sheet_ = nullptr;
        shownSheet_ = nullptr;
        picture_->ShowText(QString::fromStdString(status_.message()));
        ShowPageNumber();
        FollowInZoom();
        Q_EMIT PictureShown();
        return;
    }
    // lastMade_ survives a refusal, so after options are fixed Undo brings back the sheet from
    // before the refusal.
    if (answer.undoable && lastMade_ != nullptr) undo_.push_back(lastMade_);
    SetSheet(answer.made);
}

void PreviewPage::SetSheet(std::shared_ptr<const MadeSheet> made) {
    made_ = std::move(made);
    lastMade_ = made_;
    // Realigned with the installed sheet, so that after a redraw or Undo the next Refresh is
    // measured against what is shown, its redraws included.
    askedSpec_ = made_->spec;
    askedDraw_ = made_->draw;
    sheet_ = FirstVersion(made_);
    page_ = std::clamp(page_, 1, PageCount(*sheet_));
    ShowPageNumber();
    RequestPicture();
    FollowInZoom();
}

bool PreviewPage::Busy() const {
    // True while a newer sheet is unadopted, or while the picture shown lags behind the current
    // sheet or page.
    return adoptedRequest_ != sheetRequest_ ||
           (sheet_ != nullptr && (shownSheet_ != sheet_ || shownPage_ != page_));
}

double PreviewPage::DotsPerInch(const Worksheet& sheet) const {
    return FittingDotsPerInch(sheet, picture_->width(), picture_->height()) *
           picture_->devicePixelRatioF();
}

void PreviewPage::RequestPicture() {
    // Nothing to draw when the picture shown already matches.
    if (sheet_ == nullptr || (shownSheet_ == sheet_ && shownPage_ == page_)) return;
    const double ratio = picture_->devicePixelRatioF();
    QPointer<PreviewPage> window(this);
    QThreadPool::globalInstance()->start(
        [window, sheet = sheet_, page = page_, dpi = DotsPerInch(*sheet_), ratio] {
            const PagePicture picture = DrawPagePicture(sheet, page, dpi, ratio);
            QMetaObject::invokeMethod(
                window,
                [window, picture] {
                    if (window) window->ShowPicture(picture);
                },
                Qt::QueuedConnection);
        });
}

void PreviewPage::ShowPicture(const PagePicture& answer) {
    // Only the picture of what the page shows now; any other is out of date.
    if (answer.sheet != sheet_ || answer.page != page_) return;
    // A sheet's first picture comes with it from StartSheet while SetSheet has also requested one;
    // whichever arrives second is dropped here.
    if (shownSheet_ == sheet_ && shownPage_ == page_) return;
    shownSheet_ = answer.sheet;
    shownPage_ = answer.page;
    picture_->ShowPage(answer.image, answer.rows, answer.pixelsPerUnit);
    Q_EMIT PictureShown();
}

void PreviewPage::ShowPageNumber() {
    const int32_t count = sheet_ != nullptr ? PageCount(*sheet_) : 0;
    QString text;
    if (count > 0) {
        text = QStringLiteral("Strona %1 z %2").arg(page_).arg(count);
        // The last page is marked as the answers.
        if (page_ == count) text += QStringLiteral(" – odpowiedzi");
    }
    pageNumber_->setText(text);
    const bool back = count > 0 && page_ > 1;
    const bool on = count > 0 && page_ < count;
    // ">" turning grey at the last page would hand the focus to "Losuj ponownie".
    EnableKeepingFocus({{previous_, back, on ? static_cast<QWidget*>(next_) : picture_},
                        {next_, on, back ? static_cast<QWidget*>(previous_) : picture_}});
}

void PreviewPage::TurnPage(int32_t step) {
    if (sheet_ == nullptr) return;
    // On page 3 of 3, a step of 1 clamps to 3 and nothing is redrawn.
    const int32_t page = std::clamp(page_ + step, 1, PageCount(*sheet_));
    if (page == page_) return;
    page_ = page;
    ShowPageNumber();
    RequestPicture();
    FollowInZoom();
}

bool PreviewPage::RedrawRow(int32_t set, int32_t row) {
    // Adopts the newest sheet first, so the redraw applies to it and not to one being replaced.
    Settle();
    // No redraw when there is no sheet, or the draw already holds kMaxCodedRedraws redraws.
    if (made_ == nullptr ||
        made_->draw.redraws.size() >= static_cast<std::size_t>(kMaxCodedRedraws))
        return false;
    // The sheet drawn again from its seed with one more exercise drawn anew, as its codes make it.
    SheetDraw draw = made_->draw;
    draw.redraws.push_back({.set = set, .row = row});
    auto redrawn = std::make_shared<const MadeSheet>(
        MakeSheet(made_->spec, draw, made_->catalogues, sheet_->documentTime));
    // A row whose group has no other exercise changes nothing.
    if (redrawn->draw.redraws.size() == made_->draw.redraws.size()) return false;
    undo_.push_back(made_);
    SetSheet(std::move(redrawn));
    return true;
}

bool PreviewPage::Undo() {
    Settle();
    // After a refusal made_ is null and the stack is kept untouched.
    if (undo_.empty() || made_ == nullptr) return false;
    std::shared_ptr<const MadeSheet> before = std::move(undo_.back());
    undo_.pop_back();
    // Drawn under other options: the same draw under the options shown, so that the sheet is
    // always theirs.
    if (!(before->spec == made_->spec)) {
        SheetDraw draw = before->draw;
        draw.fromCode.reset();
        // Remade with the current definition and the old draw, with fromCode cleared.
        before = std::make_shared<const MadeSheet>(
            MakeSheet(made_->spec, draw, made_->catalogues, sheet_->documentTime));
    }
    SetSheet(std::move(before));
    return true;
}

void PreviewPage::OpenZoom() {
    // Made once and parented to the page; later openings reuse it.
    if (zoom_ == nullptr) {
        zoom_ = new PreviewZoom(this);
        connect(zoom_, &PreviewZoom::RowChosen, this,
                [this](int32_t set, int32_t row) { RedrawRow(set, row); });
        connect(zoom_, &PreviewZoom::PageStep, this, [this](int32_t step) { TurnPage(step); });
        connect(zoom_, &PreviewZoom::UndoAsked, this, [this] { Undo(); });
    }
    zoom_->show();
    zoom_->raise();
    zoom_->activateWindow();
    // Called after show, since FollowInZoom ignores a hidden window.
    FollowInZoom();
}

void PreviewPage::FollowInZoom() {
    // A hidden window is not updated; OpenZoom catches it up when shown.
    if (zoom_ == nullptr || !zoom_->isVisible()) return;
    if (sheet_ == nullptr) {
        // With no sheet the window shows the refusal's message.
        zoom_->ShowText(QString::fromStdString(status_.message()));
        return;
    }
    zoom_->ShowPage(sheet_, page_);
}

void PreviewPage::ShowClassNote(bool forClass) {
    hint_->setText(
        forClass
            ? QStringLiteral("Podgląd pokazuje pierwszą wersję; następne pójdą za nią. Kliknij "
                             "zadanie, aby wylosować inne (Ctrl+Z cofa).")
            : QStringLiteral("Kliknij zadanie, aby wylosować inne w jego miejsce (Ctrl+Z cofa)."));
}

}  // namespace dudedur::app
