#include "panel/translatedtexts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QVariant>

namespace panel {

namespace {

// The remembered source sits in a dynamic property "tr:<property>", as the
// list context, source, arguments…: it lives and dies with its object.
const QByteArray marker = QByteArrayLiteral("tr:");

QString translated(const QStringList& keys) {
    QString text = QCoreApplication::translate(keys.at(0).toUtf8().constData(),
                                               keys.at(1).toUtf8().constData());
    for (qsizetype i = 2; i < keys.size(); ++i)
        text = text.arg(keys.at(i));
    return text;
}

void retranslateOne(QObject* object) {
    for (const QByteArray& name : object->dynamicPropertyNames()) {
        if (!name.startsWith(marker)) continue;
        const QStringList keys = object->property(name.constData()).toStringList();
        if (keys.size() < 2) continue;
        object->setProperty(name.mid(marker.size()).constData(), translated(keys));
    }
}

} // namespace

void setTranslated(QObject* object, const char* property, const char* context, const char* source,
                   const QStringList& arguments) {
    QStringList keys{QString::fromUtf8(context), QString::fromUtf8(source)};
    keys += arguments;
    object->setProperty(property, translated(keys));
    object->setProperty((marker + property).constData(), keys);
}

void forgetTranslated(QObject* object, const char* property) {
    object->setProperty((marker + property).constData(), QVariant());
}

void retranslateTexts(QObject* root) {
    retranslateOne(root);
    for (QObject* child : root->findChildren<QObject*>())
        retranslateOne(child);
}

} // namespace panel
