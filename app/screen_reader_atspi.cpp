// AT-SPI, the screen readers' bus on Linux: signals sent on the connection of Qt's own bridge, in
// the form the bridge uses, and a guard in front of the bridge's objects.
#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QHash>
#include <QMap>
#include <QMetaObject>
#include <QObject>

namespace {

// Qt's bridge talks on a connection of this name, and names each object by its accessible id
// under this path; the application itself is "root".
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kEventInterface = QStringLiteral("org.a11y.atspi.Event.Object");

// An AT-SPI object reference: the bus name of its program and its path.
struct ObjectReference {
    QString Service;
    QDBusObjectPath Path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
    argument.beginStructure();
    argument << reference.Service << reference.Path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
    argument.beginStructure();
    argument >> reference.Service >> reference.Path;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

QDBusConnection Bridge() {
    static const bool registered = [] {
        qDBusRegisterMetaType<ObjectReference>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        return true;
    }();
    (void)registered;
    return QDBusConnection(kBridgeConnection);
}

QString PathOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (accessible == nullptr || !accessible->isValid())
        return QString();
    return kObjectPath + QLatin1Char('/') + QString::number(QAccessible::uniqueId(accessible));
}

// An object event as the bridge sends it: kind, two numbers, the event's data, the program.
void SendEvent(QObject* object, const QString& member, const QString& kind, int detail,
               const QVariant& data) {
    if (!QAccessible::isActive())
        return;
    QDBusConnection bus = Bridge();
    const QString path = PathOf(object);
    if (!bus.isConnected() || path.isEmpty())
        return;
    QDBusMessage event = QDBusMessage::createSignal(path, kEventInterface, member);
    const ObjectReference program{bus.baseService(), QDBusObjectPath(kObjectPath + "/root")};
    event << kind << detail << 0 << QVariant::fromValue(QDBusVariant(data))
          << QVariant::fromValue(program);
    bus.send(event);
}

// The object a call of the bridge's is for, or null.
QAccessibleInterface* CalledObject(const QDBusMessage& message) {
    const QString path = message.path();
    if (!path.startsWith(kObjectPath + QLatin1Char('/')))
        return nullptr;
    bool number = false;
    const uint id = path.mid(kObjectPath.size() + 1).toUInt(&number);
    QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
    return object != nullptr && object->isValid() ? object : nullptr;
}

// Answers the text calls that Qt 6.4's bridge answers wrongly or not at all, or returns false.
// A text without attributes (a line edit's) gives runs of no characters, from which Orca takes
// each text one character short; the run is made the character at the offset. The bridge has no
// ScrollSubstringTo, which Orca's say-all asks for each sentence.
bool AnswerTextCall(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.interface() != QLatin1String("org.a11y.atspi.Text"))
        return false;
    const QString call = message.member();
    const QVariantList arguments = message.arguments();
    QAccessibleInterface* object = CalledObject(message);
    QAccessibleTextInterface* text = object != nullptr ? object->textInterface() : nullptr;
    if (text == nullptr || arguments.isEmpty())
        return false;
    if (call == QLatin1String("GetAttributeRun") || call == QLatin1String("GetAttributes")) {
        const int offset = arguments.at(0).toInt();
        int start = 0;
        int end = 0;
        if (!text->attributes(offset, &start, &end).isEmpty() || start != end || offset < 0 ||
            offset >= text->characterCount())
            return false;
        connection.send(message.createReply(
            QVariantList{QVariant::fromValue(QMap<QString, QString>()), offset, offset + 1}));
        return true;
    }
    if (call == QLatin1String("ScrollSubstringTo") ||
        call == QLatin1String("ScrollSubstringToPoint")) {
        if (arguments.size() < 2)
            return false;
        text->scrollToSubstring(arguments.at(0).toInt(), arguments.at(1).toInt());
        connection.send(message.createReply(QVariant(true)));
        return true;
    }
    return false;
}

// Stands in front of the bridge's objects and passes every call on but those that would crash
// it (Qt 6.4 reads a property call's second argument, which Properties.GetAll does not have) and
// the text calls it answers wrongly.
class BridgeGuard : public QDBusVirtualObject {
  public:
    // Lives as long as the bridge's objects do.
    explicit BridgeGuard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), Bridge(bridge) {}

    QString introspect(const QString& path) const override { return Bridge->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
            message.arguments().size() < 2) {
            connection.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                         QStringLiteral("Ask for each property with Get")));
            return true;
        }
        if (AnswerTextCall(message, connection))
            return true;
        return Bridge->handleMessage(message, connection);
    }

  private:
    QDBusVirtualObject* Bridge;
};

// Once the bridge has put its objects on the bus, the guard takes their place.
void PutGuardInFront() {
    QDBusConnection bus = Bridge();
    if (!bus.isConnected())
        return;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjectPath));
    if (bridge == nullptr || dynamic_cast<BridgeGuard*>(bridge) != nullptr)
        return;
    bus.unregisterObject(kObjectPath);
    bus.registerVirtualObject(kObjectPath, new BridgeGuard(bridge), QDBusConnection::SubPath);
}

// The bridge registers its objects right after it tells that accessibility is on, so the guard
// is put in place from the event loop just after.
class GuardOnActivation : public QAccessible::ActivationObserver {
  public:
    void accessibilityActiveChanged(bool active) override {
        if (active && qApp != nullptr)
            QMetaObject::invokeMethod(qApp, &PutGuardInFront, Qt::QueuedConnection);
    }
};

}  // namespace

void SpeakThrough(QObject* object, const QString& text) {
    // Orca 48 drops a description equal to the one it last had of the object, so the same news
    // twice (Check pressed again) is sent the second time with a no-break space after it, which
    // nobody hears.
    static QHash<QObject*, QString> last;
    QString sent = text;
    if (last.value(object) == sent)
        sent += QChar(0x00A0);
    last.insert(object, sent);
    SendEvent(object, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), 0,
              sent);
}

void TellShown(QObject* object) {
    if (!QAccessible::isActive())
        return;
    const ObjectReference self{Bridge().baseService(), QDBusObjectPath(PathOf(object))};
    SendEvent(object, QStringLiteral("StateChanged"), QStringLiteral("visible"), 1,
              QVariant::fromValue(self));
}

void GuardScreenReaderBridge() {
    static GuardOnActivation observer;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&observer);
        if (QAccessible::isActive())
            observer.accessibilityActiveChanged(true);
        return true;
    }();
    (void)installed;
}
