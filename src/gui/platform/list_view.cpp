/*
 * Wraps a QTreeWidget as a flat, single-selection report list whose rows are ListViewRow items
 * carrying a key, a sub-item count and bold flags for each column. ColumnHeader and ListItem are
 * light handles that point back into the list and call its private helpers to keep alignment, bold
 * fonts and sort position current after each change. Qt never sorts the list itself. A new row
 * goes in at a binary-searched position, a row whose sort-column text changes is moved on its own,
 * and the whole list is stable-sorted again when the sort column or direction changes. Keys holds
 * every row key so that Add can refuse duplicates.
 */
#include "platform/list_view.h"

#include "model/text.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>
#include <stdexcept>

namespace grv {

// Every row is created as this type; the static_casts to ListViewRow throughout depend on rows
// entering only through Add.
class ListViewRow : public QTreeWidgetItem
{
  public:
    explicit ListViewRow(const QString& key) : Key(key) {}
    const QString Key;
    // The highest sub-item index ever passed to Set_SubItems; it never goes down.
    int SubItemCount = 0;
    // Grown on demand by Set_Bold; a column beyond its size reads as not bold.
    std::vector<bool> BoldCells; // by column
};

namespace {

ListView& View_Of(const ListViewRow& row)
{
    return *static_cast<ListView*>(row.treeWidget());
}

ListViewRow* Row_At(const QTreeWidget& view, int index)
{
    return static_cast<ListViewRow*>(view.topLevelItem(index));
}

// Without regard to case under the code page's own rules, ties broken by the
// exact text; the last step only separates characters the code page cannot hold.
int Compare_Texts(const QString& a, const QString& b)
{
    if (const int c = Compare_Sort_Texts(From_QString(a), From_QString(b)))
        return c;
    return QString::compare(a, b);
}

Qt::Alignment Qt_Alignment(ColumnAlignment alignment)
{
    return (alignment == ColumnAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft) |
           Qt::AlignVCenter;
}

} // namespace

// Columns.

QString ColumnHeader::Text() const
{
    return View->headerItem()->text(Column);
}

void ColumnHeader::Set_Text(const QString& text)
{
    View->headerItem()->setText(Column, text);
}

void ColumnHeader::Set_Width(int twips)
{
    // A negative width leaves the column as it is.
    if (twips >= 0)
        View->setColumnWidth(Column, Twips_To_Pixels(twips));
}

ColumnAlignment ColumnHeader::Alignment() const
{
    return View->Alignments[static_cast<std::size_t>(Column)];
}

void ColumnHeader::Set_Alignment(ColumnAlignment alignment)
{
    // The alignment is stored in the list so that cells filled later pick it up through
    // Apply_Alignment; rows already present are updated here.
    View->Alignments[static_cast<std::size_t>(Column)] = alignment;
    View->headerItem()->setTextAlignment(Column, Qt_Alignment(alignment));
    for (int i = 0; i < View->topLevelItemCount(); ++i)
        View->Apply_Alignment(*View->topLevelItem(i), Column);
}

// Rows.

QString ListItem::Key() const
{
    return Row->Key;
}

QString ListItem::Text() const
{
    return Row->text(0);
}

void ListItem::Set_Text(const QString& text)
{
    // An unchanged text returns early, so the row is not re-placed.
    if (Row->text(0) == text)
        return;
    Row->setText(0, text);
    ListView& view = View_Of(*Row);
    // Only a change in the sort column can move the row, and column 0 holds the row's own text.
    if (view.SortColumn == 0)
        view.Place_Row(Row);
}

int ListItem::Checked_Column(int k) const
{
    // Column 0 is the row's own text, so sub-item k is column k and valid k runs from 1 to
    // Column_Count() - 1.
    if (k < 1 || k >= View_Of(*Row).Column_Count())
        throw std::out_of_range("sub-item " + std::to_string(k) + " is not a column of the list");
    return k;
}

int ListItem::SubItem_Count() const
{
    return Row->SubItemCount;
}

QString ListItem::SubItems(int k) const
{
    return Row->text(Checked_Column(k));
}

void ListItem::Set_SubItems(int k, const QString& text)
{
    const int column = Checked_Column(k);
    // This is counted before the equality check, so setting a sub-item to the text it already has,
    // even empty, still raises the count.
    Row->SubItemCount = std::max(Row->SubItemCount, k);
    if (Row->text(column) == text)
        return;
    Row->setText(column, text);
    ListView& view = View_Of(*Row);
    // Add aligns only column 0, so each sub-item takes its column's alignment when its text is
    // set.
    view.Apply_Alignment(*Row, column);
    if (view.SortColumn == column)
        view.Place_Row(Row);
}

bool ListItem::Bold(int k) const
{
    const auto column = static_cast<std::size_t>(Checked_Column(k));
    return column < Row->BoldCells.size() && Row->BoldCells[column];
}

void ListItem::Set_Bold(int k, bool bold)
{
    const int column = Checked_Column(k);
    const auto index = static_cast<std::size_t>(column);
    if (Row->BoldCells.size() <= index)
        Row->BoldCells.resize(index + 1, false);
    Row->BoldCells[index] = bold;
    View_Of(*Row).Apply_Bold(*Row, column, bold);
}

QColor ListItem::ForeColor(int k) const
{
    const QVariant brush = Row->data(Checked_Column(k), Qt::ForegroundRole);
    // A cell with no foreground of its own reads as black.
    return brush.isValid() ? brush.value<QBrush>().color() : QColor(Qt::black);
}

void ListItem::Set_ForeColor(int k, const QColor& color)
{
    Row->setForeground(Checked_Column(k), QBrush(color));
}

// The list.

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    // Columns come only through Add_Column, which keeps Alignments exactly as long as the column
    // count.
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list sorts only by SortKey and SortOrder; a header click is the
    // window's to answer.
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    // Qt's 0-based section becomes the 1-based column of ColumnClick.
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int logicalIndex) { emit ColumnClick(logicalIndex + 1); });
}

ListView::~ListView() = default;

ColumnHeader ListView::Add_Column(const QString& text, int widthTwips, ColumnAlignment alignment)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    // A placeholder entry so that Set_Alignment below can index the new column.
    Alignments.push_back(ColumnAlignment::Left);
    ColumnHeader header(this, column);
    header.Set_Text(text);
    header.Set_Alignment(alignment);
    header.Set_Width(widthTwips);
    return header;
}

ColumnHeader ListView::ColumnHeaders(int index) const
{
    if (index < 1 || index > Column_Count())
        throw std::out_of_range("column " + std::to_string(index) + " is not in the list");
    // The handle is allowed to change the list, hence the const_cast. The 1-based index becomes
    // the 0-based column.
    return ColumnHeader(const_cast<ListView*>(this), index - 1);
}

void ListView::Clear()
{
    clear();
    // Keys must be emptied along with the rows, or adding a cleared key again would throw. Handles
    // to earlier rows are invalid after this.
    Keys.clear();
}

ListItem ListView::Add(const QString& key, const QString& text)
{
    if (Keys.count(key))
        throw std::invalid_argument("the key \"" + key.toStdString() + "\" is already in the list");
    Keys.insert(key);
    auto* row = new ListViewRow(key);
    row->setText(0, text);
    Apply_Alignment(*row, 0);
    // A new row goes after any rows equal to it, so rows with equal text keep the order they were
    // added in.
    insertTopLevelItem(Sorted_Position(*row), row);
    return ListItem(row);
}

ListItem ListView::ListItems(int index) const
{
    if (index < 1 || index > Count())
        throw std::out_of_range("row " + std::to_string(index) + " is not in the list");
    return ListItem(Row_At(*this, index - 1));
}

std::vector<ListItem> ListView::Items() const
{
    std::vector<ListItem> items;
    items.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        items.push_back(ListItem(Row_At(*this, i)));
    return items;
}

void ListView::Set_SortKey(int column)
{
    // Choosing the current column again does nothing, so no re-sort happens.
    if (column < 0 || column == SortColumn)
        return;
    SortColumn = column;
    Sort_All();
}

void ListView::Set_SortOrder(int order)
{
    // Any value other than 0 or 1, and the current direction, is ignored.
    if ((order != 0 && order != 1) || (order == 1) == Descending)
        return;
    Descending = order == 1;
    Sort_All();
}

bool ListView::Row_Before(const ListViewRow& a, const ListViewRow& b) const
{
    const int c = Compare_Texts(a.text(SortColumn), b.text(SortColumn));
    // Only the strict comparison is flipped, so equal rows stay "not before" each other in both
    // directions and keep their order.
    return Descending ? c > 0 : c < 0;
}

int ListView::Sorted_Position(const ListViewRow& row) const
{
    // After every row it does not sort before, so that equal rows keep the
    // order they came in.
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // E.g. rows A, B, B, C and a new B: middle 2 (B) is not after it, so low becomes 3; middle
        // 3 (C) sorts after it, so high becomes 3; the row goes in at 3, after both Bs.
        if (Row_Before(row, *Row_At(*this, middle)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void ListView::Place_Row(ListViewRow* row)
{
    const int index = indexOfTopLevelItem(row);
    const ListViewRow* previous = index > 0 ? Row_At(*this, index - 1) : nullptr;
    const ListViewRow* next = index + 1 < Count() ? Row_At(*this, index + 1) : nullptr;
    // Already where Sorted_Position would put it: after its equals, before the rest.
    if ((!previous || !Row_Before(*row, *previous)) && (!next || Row_Before(*row, *next)))
        return;
    // Taking the row out first makes Sorted_Position search only the other rows, so the row cannot
    // shift its own target index.
    takeTopLevelItem(index);
    insertTopLevelItem(Sorted_Position(*row), row);
}

void ListView::Sort_All()
{
    // takeChildren detaches all rows without deleting them. stable_sort keeps equal rows in their
    // current order, matching the rule Sorted_Position applies to equals.
    QList<QTreeWidgetItem*> rows = invisibleRootItem()->takeChildren();
    std::stable_sort(rows.begin(), rows.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return Row_Before(*static_cast<ListViewRow*>(a), *static_cast<ListViewRow*>(b));
    });
    addTopLevelItems(rows);
}

void ListView::Apply_Alignment(QTreeWidgetItem& item, int column) const
{
    const auto index = static_cast<std::size_t>(column);
    // Columns without a stored alignment are left alone.
    if (index < Alignments.size())
        item.setTextAlignment(column, Qt_Alignment(Alignments[index]));
}

void ListView::Apply_Bold(QTreeWidgetItem& item, int column, bool bold) const
{
    if (bold) {
        // The bold font is built from the list's font at this moment, which is why changeEvent
        // rebuilds it.
        QFont boldFont = font();
        boldFont.setBold(true);
        item.setFont(column, boldFont);
    } else {
        // No font of its own: the cell follows the list's font.
        item.setData(column, Qt::FontRole, QVariant());
    }
}

void ListView::changeEvent(QEvent* event)
{
    // The base class handles the event first; only a font change needs the bold cells refreshed.
    QTreeWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // Bold cells carry a font of their own, made from the list's old font.
    for (int i = 0; i < Count(); ++i) {
        ListViewRow& row = *Row_At(*this, i);
        for (std::size_t column = 0; column < row.BoldCells.size(); ++column)
            if (row.BoldCells[column])
                Apply_Bold(row, static_cast<int>(column), true);
    }
}

// The place and size accessors convert between pixels and twips through the twips helpers.
int ListView::Left() const
{
    return Left_Twips(*this);
}
int ListView::Top() const
{
    return Top_Twips(*this);
}
int ListView::Width() const
{
    return Width_Twips(*this);
}
int ListView::Height() const
{
    return Height_Twips(*this);
}
void ListView::Set_Left(int twips)
{
    Set_Left_Twips(*this, twips);
}
void ListView::Set_Top(int twips)
{
    Set_Top_Twips(*this, twips);
}
void ListView::Set_Width(int twips)
{
    Set_Width_Twips(*this, twips);
}
void ListView::Set_Height(int twips)
{
    Set_Height_Twips(*this, twips);
}

} // namespace grv
