// Control arrays: N widgets of one kind that the program addresses by index,
// each named "name(i)" so that tests and the window find them as cmbAtt(12).
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <string_view>

namespace grv {

// "name(index)".
inline QString Control_Name(std::string_view name, std::size_t index)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
           QStringLiteral("(%1)").arg(index);
}

// N new widgets of parent, made by make() (a default-constructed child of
// parent when omitted), named Control_Name(name, i).
template <typename Widget, std::size_t N, typename Make>
std::array<Widget*, N> Make_Control_Array(QWidget* parent, std::string_view name, Make make)
{
    std::array<Widget*, N> controls{};
    for (std::size_t i = 0; i < N; ++i) {
        controls[i] = make(parent, i);
        controls[i]->setObjectName(Control_Name(name, i));
    }
    return controls;
}

template <typename Widget, std::size_t N>
std::array<Widget*, N> Make_Control_Array(QWidget* parent, std::string_view name)
{
    return Make_Control_Array<Widget, N>(
        parent, name, [](QWidget* owner, std::size_t) { return new Widget(owner); });
}

} // namespace grv
