#pragma once

#include "datalogger.h"
#include "dataloggerpresenter.h"
#include "manualclock.h"
#include "registryfixture.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

// A real data logger and its presenter on a manual clock, fed row by row.
class PlotFixture
{
public:
    PlotFixture()
    {
        logger = std::make_unique<DataLogger>(registry.manager());
        logger->setClock(&clock);
        presenter = std::make_unique<DataLoggerPresenter>(logger.get(), registry.manager());
    }
    ~PlotFixture()
    {
        presenter.reset();
        logger.reset();
    }

    // One row at time t holding value(id, t) for each id.
    void record(TimestampMs from, TimestampMs to, TimestampMs step, const QList<CorvakId::Raw> &ids,
                const std::function<double(CorvakId::Raw, TimestampMs)> &value)
    {
        for (TimestampMs t = from; t <= to; t += step) {
            clock.setNow(t);
            LiveValueList row;
            for (CorvakId::Raw id : ids)
                row.append({CorvakId(id), QVariant(value(id, t))});
            logger->logValues(qulonglong(t), row);
        }
        QCoreApplication::processEvents();
    }

    RegistryFixture registry;
    ManualClock clock{0, 0};
    std::unique_ptr<DataLogger> logger;
    std::unique_ptr<DataLoggerPresenter> presenter;
};
