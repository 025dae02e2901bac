#pragma once

#include <QList>
#include <QtAlgorithms>

namespace lumvex {

/// Sorts with Qt's quick sort. Layout results depend on the order in which it leaves equal items, and unlike
/// `std::sort` it stays inside the list when `less` is no strict weak order.
template <typename T, typename Less>
void quickSort(QList<T>& items, Less less) {
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qSort(items.begin(), items.end(), less);
    QT_WARNING_POP
}

}  // namespace lumvex
