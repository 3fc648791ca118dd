#include "ide/run/run_controller.h"

#include "interp/run_control.h"

namespace kyps::ide {

RunController::RunController(Session& session, QObject* parent) : QObject(parent), m_session(session)
{
  m_timer.setObjectName(QStringLiteral("ExecTimer"));
  m_timer.setSingleShot(true);
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &RunController::onTimeout);
}

void RunController::timerWanted(bool on, int intervalMs)
{
  m_wanted = on;
  if (on) m_interval = intervalMs;
  if (!m_ticking) apply();
}

// Each tick stops the timer and asks for it again; inside a stretch only the
// last wish is carried out.
void RunController::apply()
{
  if (m_wanted)
    m_timer.start(m_interval);
  else
    m_timer.stop();
}

void RunController::onTimeout()
{
  QElapsedTimer clock;
  clock.start();
  m_ticking = true;
  // The clock is read between runs of ticks, not after every tick.
  constexpr int kTicksBetweenLooks = 64;
  do {
    ExecTimerTicks(m_session, kTicksBetweenLooks, 1);
  } while (m_wanted && m_interval <= 1 && m_session.run.ExecActive && clock.elapsed() < kBatchMs);
  m_ticking = false;
  apply();
  emit ticksDone();
}

}  // namespace kyps::ide
