#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace panel {

// Calls back when the object it watches gets an event of one of the given
// types; the event goes on as if nobody had looked. Install it with
// watched->installEventFilter(new EventWatcher(owner, {...}, callback)).
class EventWatcher : public QObject {
  public:
    EventWatcher(QObject* parent, std::initializer_list<QEvent::Type> types,
                 std::function<void()> seen)
        : QObject(parent), types_(types), seen_(std::move(seen)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        for (QEvent::Type type : types_)
            if (event->type() == type) {
                seen_();
                break;
            }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::vector<QEvent::Type> types_;
    std::function<void()> seen_;
};

} // namespace panel
