// Construction of the main window and the mapping between its controls and the stored options.
#include "app/form_zadania_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QThreadPool>

#include "app/accessibility.h"
#include "common/build_info.h"
#include "settings/option_keys.h"

namespace dudedur::app {
namespace {

void SelectPosition(QComboBox* list, int32_t position) {
    // A position outside the list leaves it with no entry and empty text.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

}  // namespace

TFormZadaniaForm::TFormZadaniaForm(WindowServices services, QWidget* parent)
    : QWidget(parent), ProgramVersion(kProgramVersion), services_(std::move(services)) {
    BuildLayout();
    RolePDF1.SetPageSize(psA4);
    RolePDF1.SetOrientation(poPortrait);
    RolePDF1.AutoLaunch = false;
    RolePDF1.SetOpener([this](const std::string& path) { services_.openTarget(path); });

    const settings::PreparedSettings prepared = services_.prepareSettings();
    SettingsFolder = prepared.settingsFolder;
    SettingsFile = prepared.settingsFile;
    OutputFolder = prepared.outputFolder;
    ShowFormOptions(prepared.options);
    AdvOfficeCheckBoxTrzSkladnikiClick();

    setWindowTitle(QStringLiteral("Dudedur wersja: ") + QString::fromStdString(ProgramVersion));
    ConnectHandlers();
    MakeAccessible(this);
}

TFormZadaniaForm::~TFormZadaniaForm() {
    // A count still running would answer a window that is gone.
    QThreadPool::globalInstance()->waitForDone();
}

QCheckBox* TFormZadaniaForm::CheckBoxOf(const settings::OptionKey& key) const {
    return findChild<QCheckBox*>(QString::fromUtf8(key.name.data(), key.name.size()));
}

QComboBox* TFormZadaniaForm::PickListOf(const settings::OptionKey& key) const {
    return findChild<QComboBox*>(QString::fromUtf8(key.name.data(), key.name.size()));
}

settings::FormOptions TFormZadaniaForm::ReadFormOptions() const {
    settings::FormOptions options;
    auto read = [&](const settings::OptionKey& key) {
        if (key.flag != nullptr) {
            options.*key.flag = CheckBoxOf(key)->isChecked();
        } else {
            // currentIndex() is -1, kNoEntry, for a list with no entry.
            options.*key.position = PickListOf(key)->currentIndex();
        }
    };
    for (const settings::OptionKey& key : settings::kOptionKeys) read(key);
    for (const settings::OptionKey& key : settings::kExtraKeys) read(key);
    return options;
}

void TFormZadaniaForm::ShowFormOptions(const settings::FormOptions& options) {
    // In the order the settings file is read. setChecked does not emit clicked, so no handler
    // runs.
    auto show = [&](const settings::OptionKey& key) {
        if (key.flag != nullptr) {
            CheckBoxOf(key)->setChecked(options.*key.flag);
        } else {
            SelectPosition(PickListOf(key), options.*key.position);
        }
    };
    for (const std::size_t index : settings::kReadOrder) show(settings::kOptionKeys[index]);
    for (const settings::OptionKey& key : settings::kExtraKeys) show(key);
}

}  // namespace dudedur::app
