#pragma once

#include "processsampler.h"

#include <QObject>

#include <memory>

class QTimer;

// The program's own CPU load and memory use, refreshed every second.
class ProcessPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(double physicalMemUsageMB READ physicalMemUsageMB NOTIFY physicalMemUsageMBChanged)
    Q_PROPERTY(double reservedMemUsageMB READ reservedMemUsageMB NOTIFY reservedMemUsageMBChanged)

public:
    // The presenter of the process, made on first use, over the real process.
    static ProcessPresenter *instance();

    explicit ProcessPresenter(std::unique_ptr<ProcessSampler> sampler, QObject *parent = nullptr);
    ~ProcessPresenter() override;

    // Percent of one core over the last interval, one decimal.
    double cpuUsage() const { return m_cpuUsage; }
    // MiB, whole numbers.
    double physicalMemUsageMB() const { return m_physicalMemUsageMB; }
    double reservedMemUsageMB() const { return m_reservedMemUsageMB; }

signals:
    void cpuUsageChanged(double cpuUsage);
    void physicalMemUsageMBChanged(double physicalMemUsageMB);
    void reservedMemUsageMBChanged(double reservedMemUsageMB);

private slots:
    void update();

private:
    std::unique_ptr<ProcessSampler> m_sampler;
    ProcessSampler::Times m_previous;
    QTimer *m_timer = nullptr;
    double m_cpuUsage = 0.0;
    double m_physicalMemUsageMB = 0.0;
    double m_reservedMemUsageMB = 0.0;
};
