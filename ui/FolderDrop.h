#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// A folder dropped on a window, or either configuration file of one, opens that folder: the window takes
// the drop and `open` runs with the folder. Anything else dropped is not taken.
class TFolderDrop : public QObject
{
    Q_OBJECT

public:
    TFolderDrop(QWidget* window, std::function<void(const QString& folder)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString& folder)> open_;
};
