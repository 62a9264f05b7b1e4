// What the rating-window tests share: the lists read back as shown, and a
// user's choice in a drop-down list and a click on a column header.
#pragma once

#include "gui/platform/platform_test.h"
#include "platform/list_view.h"
#include "platform/text_conversion.h"
#include "ratings/rating_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace grv::testing {

// A row as the list shows it: text, then every sub-item it has.
struct ShownRow
{
    std::string Key;
    std::string Text;
    std::vector<std::string> SubItems;
    std::vector<bool> Bold;
    std::vector<QColor> Colors;
};

inline std::vector<ShownRow> Shown_Rows(const ListView& list)
{
    std::vector<ShownRow> rows;
    for (const ListItem& item : list.Items()) {
        ShownRow row{item.Key().toStdString(), From_QString(item.Text()), {}, {}, {}};
        for (int k = 1; k <= item.SubItem_Count(); ++k) {
            row.SubItems.push_back(From_QString(item.SubItems(k)));
            row.Bold.push_back(item.Bold(k));
            row.Colors.push_back(item.ForeColor(k));
        }
        rows.push_back(row);
    }
    return rows;
}

// Column k's texts (1-based, as the list counts columns), top to bottom.
inline std::vector<std::string> Shown_Column(const ListView& list, int column)
{
    std::vector<std::string> texts;
    for (const ListItem& item : list.Items())
        texts.push_back(From_QString(column == 1 ? item.Text() : item.SubItems(column - 1)));
    return texts;
}

inline std::vector<std::string> Headers(const ListView& list)
{
    std::vector<std::string> headers;
    for (int k = 1; k <= list.Column_Count(); ++k)
        headers.push_back(list.ColumnHeaders(k).Text().toStdString());
    return headers;
}

// The keys and texts the core gives for the same rows, in the order given.
inline std::vector<std::string> Keys(const std::vector<RatingRow>& rows)
{
    std::vector<std::string> keys;
    for (const RatingRow& row : rows)
        keys.push_back(row.Key);
    return keys;
}
inline std::vector<std::string> Keys(const std::vector<ShownRow>& rows)
{
    std::vector<std::string> keys;
    for (const ShownRow& row : rows)
        keys.push_back(row.Key);
    return keys;
}

// Opens the drop-down list, goes to the entry and takes it with Enter.
inline void Choose(QComboBox& list, int index)
{
    list.showPopup();
    QAbstractItemView* view = list.view();
    view->setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(list.currentIndex(), index);
}

// A left click on the header of column (counted from 1).
inline void Click_Header(ListView& list, int column)
{
    QHeaderView* header = list.header();
    const int x = header->sectionViewportPosition(column - 1) + header->sectionSize(column - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

} // namespace grv::testing
