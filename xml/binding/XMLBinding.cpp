#include "xml/binding/XMLBinding.h"
#include <QtCore/QStringList>

#include <cstring>

const TXMLClassInfo* FindBindingClass(const TXMLBindingFamily& family, const QString& className) {
    QByteArray n = className.toUtf8();
    for (int i = 0; i < family.classCount; ++i)
        if (std::strcmp(family.classes[i].className, n.constData()) == 0) return &family.classes[i];
    return nullptr;
}

const TXMLMemberInfo* FindBindingMember(const TXMLClassInfo& cls, const QString& name) {
    QByteArray n = name.toUtf8();
    for (int i = 0; i < cls.memberCount; ++i)
        if (std::strcmp(cls.members[i].name, n.constData()) == 0) return &cls.members[i];
    return nullptr;
}

QString XMLClassName(const TXMLNode& node) { return QString::fromLatin1(node.ClassName()); }

QString ReadBindingPath(const TXMLBindingFamily& family, const IXMLNodePtr& from, const QString& path) {
    IXMLNodePtr cur = from;
    const QStringList steps = path.split(QLatin1Char('/'));
    for (int s = 0; s < steps.size(); ++s) {
        QString step = steps[s];
        int index = -1;
        if (step.endsWith(QLatin1Char(']'))) {
            int open = step.indexOf(QLatin1Char('['));
            bool ok = false;
            if (open > 0) index = step.mid(open + 1, step.size() - open - 2).toInt(&ok);
            if (!ok) throw EXMLDocError(QStringLiteral("Bad step \"%1\" in \"%2\"").arg(step, path));
            step = step.left(open);
        }
        const TXMLClassInfo* cls = FindBindingClass(family, XMLClassName(*cur));
        if (!cls) throw EXMLDocError(QStringLiteral("\"%1\" is not a class of %2").arg(XMLClassName(*cur), QString::fromLatin1(family.name)));
        const TXMLMemberInfo* m = FindBindingMember(*cls, step);
        if (!m) throw EXMLDocError(QStringLiteral("%1 has no member \"%2\"").arg(QString::fromLatin1(cls->className), step));
        bool last = s == steps.size() - 1;
        switch (m->kind) {
        case TXMLMemberKind::Attribute:
        case TXMLMemberKind::Text:
            if (!last || index >= 0) throw EXMLDocError(QStringLiteral("\"%1\" is a text member in \"%2\"").arg(step, path));
            return m->read(cur.get());
        case TXMLMemberKind::Complex:
            if (index >= 0) throw EXMLDocError(QStringLiteral("\"%1\" is not repeated in \"%2\"").arg(step, path));
            cur = m->node(cur.get());
            break;
        case TXMLMemberKind::Repeated:
        case TXMLMemberKind::RepeatedText:
        case TXMLMemberKind::Items: {
            IXMLNodePtr listNode = m->node(cur.get());
            auto list = XMLCast<TXMLNodeCollection>(listNode);
            if (index < 0) {
                if (last) return QString::number(list->Count());
                throw EXMLDocError(QStringLiteral("\"%1\" needs an index in \"%2\"").arg(step, path));
            }
            cur = list->Nodes(index);
            if (m->kind == TXMLMemberKind::RepeatedText || (m->kind == TXMLMemberKind::Items && !m->type)) {
                if (!last) throw EXMLDocError(QStringLiteral("\"%1\" holds text items in \"%2\"").arg(step, path));
                return cur->Text();
            }
            break;
        }
        }
    }
    throw EXMLDocError(QStringLiteral("\"%1\" ends at an element, not at a text").arg(path));
}

QString XMLNodeValueText(const TXMLNode& node) {
    const QString text = node.NodeValue();
    if (text.isEmpty())
        throw EConvertError(QStringLiteral("Could not convert variant of type (Null) into type (OleStr)"));
    return text;
}
