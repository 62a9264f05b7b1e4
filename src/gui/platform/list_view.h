// The report-view list of the rating lists: columns with a header text, width
// and alignment; rows with a unique key, a text and sub-items that carry a
// bold flag and a colour; rows kept sorted by the texts of one column.
#pragma once

#include <QColor>
#include <QString>
#include <QTreeWidget>
#include <set>
#include <vector>

namespace grv {

class ListView;
class ListViewRow;

enum class ColumnAlignment { Left = 0, Center = 2 };

// A column, counted from 1. Valid while its list lives.
class ColumnHeader
{
  public:
    QString Text() const;
    void Set_Text(const QString& text);
    void Set_Width(int twips);
    ColumnAlignment Alignment() const;
    void Set_Alignment(ColumnAlignment alignment);
    int Index() const { return Column + 1; }

  private:
    friend class ListView;
    ColumnHeader(ListView* view, int column) : View(view), Column(column) {}
    ListView* View;
    int Column; // 0-based
};

// A row. Valid until the list is cleared. Sub-items count from 1 (column 2);
// an index outside 1 .. the column count - 1 throws std::out_of_range.
class ListItem
{
  public:
    QString Key() const;
    QString Text() const;
    void Set_Text(const QString& text);

    // A sub-item not set yet reads as empty, not bold, black. A row may have
    // fewer sub-items than the list has columns.
    int SubItem_Count() const; // the highest sub-item whose text was set
    QString SubItems(int k) const;
    void Set_SubItems(int k, const QString& text);
    bool Bold(int k) const;
    void Set_Bold(int k, bool bold);
    QColor ForeColor(int k) const;
    void Set_ForeColor(int k, const QColor& color);

  private:
    friend class ListView;
    explicit ListItem(ListViewRow* row) : Row(row) {}
    int Checked_Column(int k) const;
    ListViewRow* Row;
};

// Rows go through Add and Clear only: QTreeWidget's own item calls would
// bypass the keys and the sort.
class ListView : public QTreeWidget
{
    Q_OBJECT

  public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Columns.
    int Column_Count() const { return columnCount(); }
    ColumnHeader Add_Column(const QString& text, int widthTwips = 1440,
                            ColumnAlignment alignment = ColumnAlignment::Left);
    ColumnHeader ColumnHeaders(int index) const; // 1-based; out of range throws

    // Rows, in the order the list shows them.
    void Clear();
    // The key must be unique in the list: a repeated key throws std::invalid_argument.
    ListItem Add(const QString& key, const QString& text);
    int Count() const { return topLevelItemCount(); }
    ListItem ListItems(int index) const; // 1-based; out of range throws
    std::vector<ListItem> Items() const;

    // The sort column (0-based) and direction (0 ascending, 1 descending).
    // Rows are compared by the column's texts without regard to case, ties
    // broken by the exact text. A negative column or another direction is refused.
    int SortKey() const { return SortColumn; }
    void Set_SortKey(int column);
    int SortOrder() const { return Descending ? 1 : 0; }
    void Set_SortOrder(int order);

    // Place in the parent and size, in twips; a negative size is refused.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Set_Left(int twips);
    void Set_Top(int twips);
    void Set_Width(int twips);
    void Set_Height(int twips);

  signals:
    // A header was clicked; column counts from 1. The list does not sort by itself.
    void ColumnClick(int column);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    friend class ColumnHeader;
    friend class ListItem;

    bool Row_Before(const ListViewRow& a, const ListViewRow& b) const;
    int Sorted_Position(const ListViewRow& row) const; // among the rows shown
    void Place_Row(ListViewRow* row);                  // after a change of its sort-column text
    void Sort_All();
    void Apply_Alignment(QTreeWidgetItem& item, int column) const;
    void Apply_Bold(QTreeWidgetItem& item, int column, bool bold) const;

    std::vector<ColumnAlignment> Alignments;
    std::set<QString> Keys;
    int SortColumn = 0;
    bool Descending = false;
};

} // namespace grv
