#include "app/preview_page.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QThreadPool>
#include <algorithm>
#include <ctime>
#include <exception>

#include "app/preview_picture.h"
#include "pdf/Pdfhdr.h"
#include "worksheet/class_sheet.h"
#include "worksheet/page_preview.h"
#include "worksheet/row_redraw.h"
#include "worksheet/sheet_code.h"
#include "worksheet/sheet_draft.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur::app {

// A page drawn on a worker thread.
struct PictureAnswer {
    std::shared_ptr<const Worksheet> sheet;
    int32_t page = 0;
    QImage image;
    std::vector<RowPlace> rows;
    double pixelsPerUnit = 1;  // device-independent pixels per canvas unit
};

namespace {

// The page's controls, in pixels of its 569 x 429 area.
constexpr int kMargin = 12;
constexpr int kBarTop = 6;
constexpr int kBarHeight = 24;
constexpr int kPictureTop = kBarTop + kBarHeight + 6;
constexpr int kPictureWidth = 545;
constexpr int kPictureHeight = 368;
constexpr int kHintTop = kPictureTop + kPictureHeight + 2;

// Touches nothing of the window: its own catalogues, its own random source. A class sheet shows
// its first version, drawn as the generate action draws it from the same seed.
SheetAnswer MakeSheet(const GenerateRequest& request, uint64_t seed) {
    Result<RequestCatalogues> catalogues = RequestCatalogues::Index(request);
    if (!catalogues.ok()) return {.status = catalogues.status()};
    auto owned = std::make_shared<RequestCatalogues>(std::move(catalogues.value()));
    std::shared_ptr<const Worksheet> sheet;
    if (request.audience.audience != Audience::kOnePerson) {
        sheet = std::make_shared<const Worksheet>(
            MakeClassVersions(owned->Parts(), request, std::time(nullptr), seed, 1).front());
    } else {
        RandomSource random(seed);
        sheet = std::make_shared<const Worksheet>(
            MakeRequestedWorksheet(*owned, request, std::time(nullptr), random));
    }
    return {.status = Status::Ok(),
            .sheet = std::move(sheet),
            .seed = seed,
            .catalogues = std::move(owned),
            .madeFrom = request};
}

PictureAnswer DrawPicture(std::shared_ptr<const Worksheet> sheet, int32_t page, double dotsPerInch,
                          double devicePixelRatio) {
    // Each worker thread keeps its drawer, and with it the texts laid out before.
    thread_local PictureDrawer drawer;
    const PagePreview preview = DrawPagePreview(drawer, *sheet, page, dotsPerInch);
    cairo_surface_t* surface = preview.picture.Surface();
    QImage image(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                 cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
                 QImage::Format_RGB32);
    image = image.copy();  // the surface goes with the drawer's picture
    image.setDevicePixelRatio(devicePixelRatio);
    return {.sheet = std::move(sheet),
            .page = page,
            .image = std::move(image),
            .rows = preview.rows,
            .pixelsPerUnit = dotsPerInch / devicePixelRatio / kCanvasUnitsPerInch};
}

QPushButton* AddButton(QWidget* page, const char* name, const QString& caption,
                       const QString& spoken, QRect place) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromUtf8(name));
    button->setAccessibleName(spoken);
    button->setGeometry(place);
    return button;
}

}  // namespace

PreviewPage::PreviewPage(std::function<Result<GenerateRequest>()> currentRequest, QWidget* parent)
    : QWidget(parent),
      currentRequest_(std::move(currentRequest)),
      redrawRandom_(QRandomGenerator::global()->generate64()) {
    setObjectName(QStringLiteral("PreviewPage"));
    previous_ = AddButton(this, "ButtonPoprzedniaStrona", QStringLiteral("<"),
                          QStringLiteral("Poprzednia strona"), {kMargin, kBarTop, 30, kBarHeight});
    pageNumber_ = new QLabel(this);
    pageNumber_->setObjectName(QStringLiteral("LabelStrona"));
    pageNumber_->setAlignment(Qt::AlignCenter);
    pageNumber_->setGeometry(kMargin + 34, kBarTop, 150, kBarHeight);
    next_ = AddButton(this, "ButtonNastepnaStrona", QStringLiteral(">"),
                      QStringLiteral("Następna strona"), {kMargin + 188, kBarTop, 30, kBarHeight});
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
    ShowClassNote(false);

    setTabOrder(previous_, next_);
    setTabOrder(next_, drawAgain_);
    setTabOrder(drawAgain_, picture_);
    connect(previous_, &QPushButton::clicked, this, [this] { TurnPage(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { TurnPage(1); });
    connect(drawAgain_, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(picture_, &PreviewPicture::RowChosen, this,
            [this](int32_t set, int32_t row) { RedrawRow(set, row); });
    connect(picture_, &PreviewPicture::PageStep, this, [this](int32_t step) { TurnPage(step); });
    // Only while the page is on screen: a hidden widget's shortcut does not fire.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] { Undo(); });
    ShowPageNumber();
}

PreviewPage::~PreviewPage() = default;

void PreviewPage::Refresh() {
    const Result<GenerateRequest> request = currentRequest_();
    if (!request.ok()) {
        // Nothing to make: the answer is the refusal itself, at once.
        std::promise<SheetAnswer> refused;
        const int id = ++sheetRequest_;
        refused.set_value({.request = id, .status = request.status()});
        pendingSheet_ = refused.get_future().share();
        AdoptSheet(pendingSheet_.get());
        return;
    }
    StartSheet(request.value());
}

void PreviewPage::StartSheet(const GenerateRequest& request) {
    const int id = ++sheetRequest_;
    // A class sheet's seed stays below 2^32, which keeps its codes short.
    const uint64_t seed = request.audience.audience != Audience::kOnePerson
                              ? QRandomGenerator::global()->generate()
                              : QRandomGenerator::global()->generate64();
    auto promise = std::make_shared<std::promise<SheetAnswer>>();
    pendingSheet_ = promise->get_future().share();
    // The first page's picture comes with the sheet, so that a change of options is shown after
    // one trip to the worker.
    const int32_t page = page_;
    const double ratio = picture_->devicePixelRatioF();
    QPointer<PreviewPage> window(this);
    const QSize pane = picture_->size();
    QThreadPool::globalInstance()->start([window, promise, request, id, seed, page, ratio, pane] {
        SheetAnswer answer;
        PictureAnswer picture;
        try {
            answer = MakeSheet(request, seed);
            if (answer.sheet != nullptr) {
                const double dpi =
                    FittingDotsPerInch(*answer.sheet, pane.width(), pane.height()) * ratio;
                picture = DrawPicture(answer.sheet, std::clamp(page, 1, PageCount(*answer.sheet)),
                                      dpi, ratio);
            }
        } catch (const std::exception& error) {
            answer = {.status = Status::Error(error.what())};
        }
        answer.request = id;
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

Result<std::shared_ptr<const Worksheet>> PreviewPage::SettledSheet() {
    if (adoptedRequest_ != sheetRequest_) AdoptSheet(pendingSheet_.get());
    if (!status_.ok()) return status_;
    return sheet_;
}

void PreviewPage::AdoptSheet(const SheetAnswer& answer) {
    // An older request, or the newest taken already by SettledSheet.
    if (answer.request != sheetRequest_ || answer.request == adoptedRequest_) return;
    adoptedRequest_ = answer.request;
    status_ = answer.status;
    catalogues_ = answer.catalogues;
    seed_ = answer.seed;
    undo_.clear();
    madeFrom_ = answer.madeFrom;
    classRedraws_.clear();
    if (!status_.ok()) {
        sheet_ = nullptr;
        shownSheet_ = nullptr;
        picture_->ShowText(QString::fromStdString(status_.message()));
        ShowPageNumber();
        Q_EMIT PictureShown();
        return;
    }
    SetSheet(answer.sheet);
}

void PreviewPage::SetSheet(std::shared_ptr<const Worksheet> sheet) {
    sheet_ = std::move(sheet);
    page_ = std::clamp(page_, 1, PageCount(*sheet_));
    ShowPageNumber();
    RequestPicture();
}

bool PreviewPage::Busy() const {
    return adoptedRequest_ != sheetRequest_ ||
           (sheet_ != nullptr && (shownSheet_ != sheet_ || shownPage_ != page_));
}

double PreviewPage::DotsPerInch(const Worksheet& sheet) const {
    return FittingDotsPerInch(sheet, picture_->width(), picture_->height()) *
           picture_->devicePixelRatioF();
}

void PreviewPage::RequestPicture() {
    if (sheet_ == nullptr || (shownSheet_ == sheet_ && shownPage_ == page_)) return;
    const double ratio = picture_->devicePixelRatioF();
    QPointer<PreviewPage> window(this);
    QThreadPool::globalInstance()->start(
        [window, sheet = sheet_, page = page_, dpi = DotsPerInch(*sheet_), ratio] {
            const PictureAnswer picture = DrawPicture(sheet, page, dpi, ratio);
            QMetaObject::invokeMethod(
                window,
                [window, picture] {
                    if (window) window->ShowPicture(picture);
                },
                Qt::QueuedConnection);
        });
}

void PreviewPage::ShowPicture(const PictureAnswer& answer) {
    // Only the picture of what the page shows now; any other is out of date.
    if (answer.sheet != sheet_ || answer.page != page_) return;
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
        if (page_ == count) text += QStringLiteral(" – odpowiedzi");
    }
    pageNumber_->setText(text);
    previous_->setEnabled(count > 0 && page_ > 1);
    next_->setEnabled(count > 0 && page_ < count);
}

void PreviewPage::TurnPage(int32_t step) {
    if (sheet_ == nullptr) return;
    const int32_t page = std::clamp(page_ + step, 1, PageCount(*sheet_));
    if (page == page_) return;
    page_ = page;
    ShowPageNumber();
    RequestPicture();
}

bool PreviewPage::RedrawRow(int32_t set, int32_t row) {
    if (sheet_ == nullptr || catalogues_ == nullptr) return false;
    const bool forClass = madeFrom_.audience.audience != Audience::kOnePerson;
    if (forClass && classRedraws_.size() >= static_cast<std::size_t>(kMaxCodedRedraws)) {
        return false;
    }
    Worksheet redrawn = *sheet_;
    if (!dudedur::RedrawRow(redrawn, catalogues_->Parts(), set, row, redrawRandom_)) return false;
    if (forClass) {
        // The draw above only tells whether the row's group has another exercise. The versions
        // follow the first, and their codes hold the exercises drawn anew: the first is drawn
        // again from its seed with them, as the generate action and a code draw it.
        GenerateRequest request = madeFrom_;
        request.classRedraws = classRedraws_;
        request.classRedraws.push_back({.set = set, .row = row});
        redrawn = std::move(
            MakeClassVersions(catalogues_->Parts(), request, sheet_->documentTime, seed_, 1)
                .front());
        classRedraws_ = std::move(request.classRedraws);
    }
    undo_.push_back(sheet_);
    SetSheet(std::make_shared<const Worksheet>(std::move(redrawn)));
    return true;
}

bool PreviewPage::Undo() {
    if (undo_.empty()) return false;
    std::shared_ptr<const Worksheet> before = std::move(undo_.back());
    undo_.pop_back();
    if (!classRedraws_.empty()) classRedraws_.pop_back();
    SetSheet(std::move(before));
    return true;
}

void PreviewPage::ShowClassNote(bool forClass) {
    hint_->setText(
        forClass
            ? QStringLiteral("Podgląd pokazuje pierwszą wersję; następne pójdą za nią. Kliknij "
                             "zadanie, aby wylosować inne (Ctrl+Z cofa).")
            : QStringLiteral("Kliknij zadanie, aby wylosować inne w jego miejsce (Ctrl+Z cofa)."));
}

}  // namespace dudedur::app
