#pragma once
// The object texts screen: the project's lines about object, client,
// architect, author and remarks, edited in place.

#include <QWidget>
#include <map>
#include <string>

#include "core/Project.h"

class QLabel;
class QLineEdit;

namespace qem {

class ObjectTextsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ObjectTextsScreen(Workspace& ws, QWidget* parent = nullptr);

    QLineEdit* field(int line) const;
    QString helpLine() const;
    void applyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Workspace& ws_;
    std::string snapshot_;
    std::map<int, QLineEdit*> fields_;
    std::map<int, QLabel*> labels_;
    QLabel* help_ = nullptr;
};

}  // namespace qem
