#include "panel/translatedtexts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QVariant>

namespace panel {

namespace {

// The remembered source sits in a dynamic property "tr:<property>", as the
// list context, source, arguments…, and the text it gave in "tr=<property>":
// both live and die with their object.
const QByteArray sourceMarker = QByteArrayLiteral("tr:");
const QByteArray shownMarker = QByteArrayLiteral("tr=");

QString translated(const QStringList& keys) {
    QString text = QCoreApplication::translate(keys.at(0).toUtf8().constData(),
                                               keys.at(1).toUtf8().constData());
    for (qsizetype i = 2; i < keys.size(); ++i)
        text = text.arg(keys.at(i));
    return text;
}

void show(QObject* object, const QByteArray& property, const QStringList& keys) {
    const QString text = translated(keys);
    object->setProperty(property.constData(), text);
    object->setProperty((sourceMarker + property).constData(), keys);
    object->setProperty((shownMarker + property).constData(), text);
}

void retranslateOne(QObject* object) {
    for (const QByteArray& name : object->dynamicPropertyNames()) {
        if (!name.startsWith(sourceMarker)) continue;
        const QByteArray property = name.mid(sourceMarker.size());
        const QStringList keys = object->property(name.constData()).toStringList();
        // A text that was written over since (a label cleared, say) is no
        // longer ours to bring back.
        if (keys.size() < 2 ||
            object->property(property.constData()).toString() !=
                object->property((shownMarker + property).constData()).toString()) {
            forgetTranslated(object, property.constData());
            continue;
        }
        show(object, property, keys);
    }
}

} // namespace

void setTranslated(QObject* object, const char* property, const char* context, const char* source,
                   const QStringList& arguments) {
    QStringList keys{QString::fromUtf8(context), QString::fromUtf8(source)};
    keys += arguments;
    show(object, property, keys);
}

void forgetTranslated(QObject* object, const char* property) {
    object->setProperty((sourceMarker + property).constData(), QVariant());
    object->setProperty((shownMarker + property).constData(), QVariant());
}

void retranslateTexts(QObject* root) {
    retranslateOne(root);
    for (QObject* child : root->findChildren<QObject*>())
        retranslateOne(child);
}

} // namespace panel
