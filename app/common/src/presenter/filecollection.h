#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

// One asset folder on disk with a subfolder per kind (images, media, fonts,
// lap-timing tracks), their file lists, and whole-file access by paths
// relative to the root. Paths come from QML: one that would leave the root
// ("..", an absolute path, a symbolic link pointing out) is refused like a
// file that cannot be opened.
class FileCollection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList images READ images NOTIFY imagesChanged)
    Q_PROPERTY(QStringList media READ media NOTIFY mediaChanged)
    Q_PROPERTY(QStringList fonts READ fonts NOTIFY fontsChanged)
    Q_PROPERTY(QStringList laptiming READ laptiming NOTIFY laptimingChanged)
public:
    explicit FileCollection(const QString &rootPath);

    QStringList images() const { return m_images; }
    QStringList media() const { return m_media; }
    QStringList fonts() const { return m_fonts; }
    QStringList laptiming() const { return m_laptiming; }

    QString rootPath() const { return m_rootPath; }
    QString fontsPath() const { return m_fontsPath; }
    QString imagesPath() const { return m_imagesPath; }
    QString mediaPath() const { return m_mediaPath; }
    QString laptimingPath() const { return m_laptimingPath; }

    QStringList files() const;
    QHash<QString, QString> hashes() const;
    QByteArray readFile(const QString &relativePath) const;
    bool writeFile(const QString &relativePath, const QByteArray &bytes);
    void removeFile(const QString &relativePath);
    void clearFiles();
    void rescan();

signals:
    void imagesChanged(QStringList images);
    void mediaChanged(QStringList media);
    void fontsChanged(QStringList fonts);
    void laptimingChanged(QStringList laptiming);

private:
    // The full path inside the root, or empty for a path that leaves it.
    QString fullPath(const QString &relativePath) const;

    QStringList m_images;
    QStringList m_media;
    QStringList m_fonts;
    QStringList m_laptiming;
    QString m_rootPath;
    QString m_fontsPath;
    QString m_imagesPath;
    QString m_mediaPath;
    QString m_laptimingPath;
};
