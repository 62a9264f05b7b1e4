#include "platform/common_dialog.h"

#include "model/roster.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>

namespace grv {

std::deque<CommonDialog::Answer> CommonDialog::QueuedAnswers;
std::vector<CommonDialog::Shown> CommonDialog::ShownLog;

namespace {

// Qt's own dialog keeps the filters in this combo box; its position is the
// only reliable way to tell apart filters whose texts look alike.
QComboBox* Filter_Combo(QFileDialog& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}

void Select_Filter(QFileDialog& dialog, const QStringList& filters, int position)
{
    dialog.selectNameFilter(filters.at(position));
    QComboBox* combo = Filter_Combo(dialog);
    if (combo && combo->currentIndex() != position) {
        // An earlier filter shows the same description: pick it as a user would.
        combo->setCurrentIndex(position);
        emit combo->activated(position);
    }
}

// 0-based position of the chosen filter, or -1 when there are none.
int Chosen_Filter(QFileDialog& dialog)
{
    const QComboBox* combo = Filter_Combo(dialog);
    return combo ? combo->currentIndex() : -1;
}

} // namespace

std::vector<QString> CommonDialog::Name_Filters(const std::string& filter)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = filter.find('|', start);
        if (bar == std::string::npos) {
            if (start < filter.size())
                parts.push_back(filter.substr(start));
            break;
        }
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<QString> filters;
    // A description without its pattern list is no filter.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = Path_To_QString(parts[i + 1]);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters.push_back(Path_To_QString(parts[i]) + QStringLiteral(" (") + patterns +
                          QLatin1Char(')'));
    }
    return filters;
}

std::string CommonDialog::Opening_Folder() const
{
    if (FileName.find('/') != std::string::npos) {
        std::string folder = Left_Of_Last(FileName, "/");
        if (folder.empty())
            return "/";
        if (folder.front() != '/')
            folder =
                (InitDir.empty() ? Path_From_QString(QDir::currentPath()) : InitDir) + "/" + folder;
        return folder;
    }
    if (!InitDir.empty())
        return InitDir;
    return Path_From_QString(QDir::currentPath());
}

std::unique_ptr<QFileDialog> CommonDialog::Make_Dialog(bool save, QWidget* parent) const
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QString());
    // Both dialogs accept in open mode: in save mode Qt rewrites the extension
    // of the typed name when another filter is picked, and the image filters
    // are how the user names the edition, not the file.
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (save) {
        dialog->setWindowTitle(QStringLiteral("Save As"));
        dialog->setLabelText(QFileDialog::Accept, QStringLiteral("&Save"));
    } else {
        dialog->setWindowTitle(QStringLiteral("Open"));
        dialog->setLabelText(QFileDialog::Accept, QStringLiteral("&Open"));
    }

    const std::vector<QString> filters = Name_Filters(Filter);
    if (!filters.empty()) {
        const QStringList list(filters.begin(), filters.end());
        dialog->setNameFilters(list);
        const int position = FilterIndex >= 1 && FilterIndex <= list.size() ? FilterIndex - 1 : 0;
        Select_Filter(*dialog, list, position);
    }

    dialog->setDirectory(Path_To_QString(Opening_Folder()));
    const std::string name = Right_Of_Last(FileName, "/");
    if (!name.empty())
        dialog->selectFile(Path_To_QString(name));
    return dialog;
}

void CommonDialog::ShowOpen(QWidget* parent)
{
    Show(false, parent);
}

void CommonDialog::ShowSave(QWidget* parent)
{
    Show(true, parent);
}

void CommonDialog::Show(bool save, QWidget* parent)
{
    if (!QueuedAnswers.empty()) {
        const Answer answer = QueuedAnswers.front();
        QueuedAnswers.pop_front();
        ShownLog.push_back({save, Filter, FilterIndex, FileName, Opening_Folder()});
        if (answer.Cancel) {
            if (CancelError)
                throw DialogCancelled();
            return;
        }
        FileName = answer.Path;
        FilterIndex = answer.FilterIndex;
        return;
    }

    const std::unique_ptr<QFileDialog> dialog = Make_Dialog(save, parent);
    Show_Modal(*dialog);
    const QStringList chosen = dialog->selectedFiles();
    if (dialog->result() != QDialog::Accepted || chosen.isEmpty() || chosen.first().isEmpty()) {
        if (CancelError)
            throw DialogCancelled();
        return;
    }
    FileName = Path_From_QString(chosen.first());
    const int position = Chosen_Filter(*dialog);
    if (position >= 0)
        FilterIndex = static_cast<int16_t>(position + 1);
}

void CommonDialog::Queue_Answer(const std::string& path, int16_t filterIndex)
{
    QueuedAnswers.push_back({false, path, filterIndex});
}

void CommonDialog::Queue_Cancel()
{
    QueuedAnswers.push_back({true, std::string(), 1});
}

void CommonDialog::Reset_Hook()
{
    QueuedAnswers.clear();
    ShownLog.clear();
}

} // namespace grv
