#include "platform/common_dialog.h"

#include "model/roster.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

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

// Qt's dialog opens just narrow enough to cut off its Size, Type and Date
// Modified columns: each gets the room of its widest usual text, and when the
// dialog is first shown, laid out but not yet on screen, it widens until the
// detail view holds the four columns side by side.
class ColumnsFitted : public QObject
{
  public:
    ColumnsFitted(QFileDialog& dialog, QTreeView& tree)
        : QObject(&dialog), dialog_(dialog), tree_(tree)
    {
        Widen_Columns();
        dialog_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Show && !fitted_) {
            fitted_ = true;
            Widen_Dialog();
        }
        return false;
    }

  private:
    void Widen_Columns()
    {
        QHeaderView* header = tree_.header();
        const QFontMetrics metrics(tree_.font());
        QStyle* style = tree_.style();
        const int padding = 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree_) +
                            2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
        const QLocale locale = QLocale::system();
        // The widest texts the program's own files usually get in each column.
        const QString samples[ColumnCount] = {
            QString(),
            locale.formattedDataSize(Q_INT64_C(1023) * 1024 * 1024 + 1000 * 1024),
            QStringLiteral("plain text document"),
            locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)),
                            QLocale::ShortFormat),
        };
        for (int section = 1; section < ColumnCount; ++section)
            header->resizeSection(
                section, std::max({header->sectionSize(section), header->sectionSizeHint(section),
                                   metrics.horizontalAdvance(samples[section]) + padding}));
    }

    void Widen_Dialog()
    {
        QHeaderView* header = tree_.header();
        int needed = 2 * tree_.frameWidth() + tree_.verticalScrollBar()->sizeHint().width();
        for (int section = 0; section < ColumnCount; ++section)
            needed += header->sectionSize(section);
        const int missing = needed - tree_.width();
        if (missing <= 0)
            return;
        // Only the size: the dialog's own show handler, which runs next, centres it.
        dialog_.resize(dialog_.width() + missing, dialog_.height());
    }

    static constexpr int ColumnCount = 4;
    QFileDialog& dialog_;
    QTreeView& tree_;
    bool fitted_ = false;
};

void Fit_Columns(QFileDialog& dialog)
{
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (tree && tree->header()->count() >= 4)
        new ColumnsFitted(dialog, *tree);
}

// The name box's completion list opens below the box, right over "Files of
// type"; where it would cover that row it opens above the box instead.
class CompletionAboveNameBox : public QObject
{
  public:
    CompletionAboveNameBox(QWidget& popup, QLineEdit& nameBox, QWidget& filterRow, QObject* parent)
        : QObject(parent), popup_(popup), nameBox_(nameBox), filterRow_(filterRow)
    {
        popup_.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &popup_ && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                                   event->type() == QEvent::Resize))
            Keep_Clear();
        return false;
    }

  private:
    void Keep_Clear()
    {
        if (!filterRow_.isVisible())
            return;
        const QRect row(filterRow_.mapToGlobal(QPoint(0, 0)), filterRow_.size());
        if (!popup_.frameGeometry().intersects(row))
            return;
        const QPoint boxTop = nameBox_.mapToGlobal(QPoint(0, 0));
        popup_.move(popup_.x(), boxTop.y() - popup_.frameGeometry().height());
    }

    QWidget& popup_;
    QLineEdit& nameBox_;
    QWidget& filterRow_;
};

void Keep_Filters_Visible(QFileDialog& dialog)
{
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QComboBox* combo = Filter_Combo(dialog);
    if (!nameBox || !combo || !nameBox->completer())
        return;
    new CompletionAboveNameBox(*nameBox->completer()->popup(), *nameBox, *combo, &dialog);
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

    Fit_Columns(*dialog);
    Keep_Filters_Visible(*dialog);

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
