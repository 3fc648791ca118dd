#pragma once
// The execution timer the engine asks for. At the shortest interval one timer
// event carries as many ticks as fit in a few milliseconds, so that a long
// run at full speed goes fast while the window still answers every click
// between two events and repaints once a frame.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "core/session.h"

namespace kyps::ide {

class RunController : public QObject {
  Q_OBJECT

 public:
  // The longest stretch of ticks in one timer event.
  static constexpr int kBatchMs = 8;

  explicit RunController(Session& session, QObject* parent = nullptr);

  // FrontEnd::timerWanted: the engine wants ticks every intervalMs, or none.
  void timerWanted(bool on, int intervalMs);
  bool timerActive() const { return m_wanted; }
  // True while ticks run inside one timer event.
  bool ticking() const { return m_ticking; }

 signals:
  // A stretch of ticks ended; the views catch up.
  void ticksDone();

 private:
  void onTimeout();
  void apply();

  Session& m_session;
  QTimer m_timer;
  bool m_wanted = false;
  int m_interval = 1;
  bool m_ticking = false;
};

}  // namespace kyps::ide
