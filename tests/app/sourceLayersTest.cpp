#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "fixtures/qtPrinting.h"

// The source folders are the program's layers: each includes only what stands
// below it, so that a lower layer builds and tests without the ones above.
namespace {

// Lowest first; inside display/, the panel kit below the panels below the window.
const QStringList Layers = {
    QStringLiteral("platform"),    QStringLiteral("widgets"),        QStringLiteral("services"),
    QStringLiteral("link"),        QStringLiteral("config"),         QStringLiteral("data"),
    QStringLiteral("display/kit"), QStringLiteral("display/panels"), QStringLiteral("display"),
    QStringLiteral("app"),
};

// The layer of a path under src/ ("display/kit/average.h"): the longest folder that holds it.
int LayerOf(const QString& path) {
    int found = -1;
    qsizetype longest = 0;
    for (int i = 0; i < Layers.size(); ++i) {
        const QString folder = Layers[i] + QLatin1Char('/');
        if (path.startsWith(folder) && folder.size() > longest) {
            found = i;
            longest = folder.size();
        }
    }
    return found;
}

TEST(SourceLayers, KnowsEveryFolder) {
    EXPECT_EQ(LayerOf(QStringLiteral("display/kit/average.h")), 6);
    EXPECT_EQ(LayerOf(QStringLiteral("display/panels/tempDisplay.h")), 7);
    EXPECT_EQ(LayerOf(QStringLiteral("display/formStatus.h")), 8);
    EXPECT_EQ(LayerOf(QStringLiteral("displayed/other.h")), -1);
}

TEST(SourceLayers, NoFileIncludesAFileOfALayerAboveItsOwn) {
    const QString root = QStringLiteral(NIMBALO_SOURCE_DIR "/src/");
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                     QRegularExpression::MultilineOption);
    QStringList upward;
    QStringList unplaced;
    int files = 0;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next().mid(root.size());
        QFile file(root + path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        const int own = LayerOf(path);
        if (own < 0) {
            unplaced << path;
            continue;
        }
        auto matches = include.globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QString included = matches.next().captured(1);
            if (LayerOf(included) > own) upward << path + QStringLiteral(" includes ") + included;
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found under " << root.toStdString();
    EXPECT_EQ(unplaced, QStringList()) << "files outside every layer";
    EXPECT_EQ(upward, QStringList());
}

}  // namespace
