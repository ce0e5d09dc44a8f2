/*
 * Feeds small JSON objects to the static fromJson() readers of the account records and checks the
 * fields that come out. Input that is absent or of the wrong type is expected to end as an empty
 * text, zero, false, an empty list or an invalid date, never as an error. A slot whose name ends
 * in _data fills a table, and Qt Test then runs the slot without that suffix once per row. The
 * slots share no state, so they can run alone or in any order. The last one checks a base class
 * default through a stub backend.
 */
#include "AccountRecords.h"
#include "SharingBackend.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

using namespace TavrAccount;

namespace {

// Malformed text or a top-level array also ends as an empty object here, so a typo in a literal
// shows up as empty fields and not as a parse error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The empty bodies drop their callbacks uncalled, so nothing may wait on them. mapMemberId() is
// not overridden, which lets the last test reach the base version.
class MinimalBackend final : public SharingBackend
{
public:
    using SharingBackend::SharingBackend;
    void listMembers(const QString &, std::function<void(QList<ShareMember>)>) override { }
    void shareWith(
        const QString &, const QString &, const QString &, std::function<void(bool, QString)>) override
    { }
    void removeShare(const QString &, const QString &, std::function<void(bool)>) override { }
};

} // namespace

class TestAccountRecords final : public QObject
{
    Q_OBJECT

private slots:
    void emptyObjectGivesEmptyRecords();
    void textsIgnoreOtherTypes();
    void counts_data();
    void counts();
    void flagsTakeOnlyTheLiteral_data();
    void flagsTakeOnlyTheLiteral();
    void listsKeepOneRecordPerElement();
    void profileGroupPresence();
    void timestamps_data();
    void timestamps();
    void fullDeviceAndSession();
    void defaultMemberIdMapping();
};

void TestAccountRecords::emptyObjectGivesEmptyRecords()
{
    const User user = User::fromJson({});
    QVERIFY(user.id.isEmpty() && user.email.isEmpty() && !user.createdAt.isValid());
    const Profile profile = Profile::fromJson({});
    QVERIFY(profile.id.isEmpty());
    // An absent key leaves the optional unset; profileGroupPresence() covers the different result
    // for an explicit null.
    QVERIFY(!profile.group.has_value());
    const Group group = Group::fromJson({});
    QVERIFY(group.id.isEmpty() && group.members.isEmpty() && group.pendingInvitations.isEmpty());
    QCOMPARE(group.maxSeats, 0);
    QVERIFY(!Session::fromJson({}).isCurrent);
    QVERIFY(Device::fromJson({}).deviceFingerprint.isEmpty());
}

void TestAccountRecords::textsIgnoreOtherTypes()
{
    // Number, null, array and object each stand where a text belongs. None is converted, so 42
    // does not become "42", and the one valid text is still read among its bad neighbours.
    const User user = User::fromJson(json(R"({"id":42,"email":null,"display_name":"Ada","username":["x"],
                                              "avatar_url":{"a":1},"unknown":"ignored"})"));
    QVERIFY(user.id.isEmpty());
    QVERIFY(user.email.isEmpty());
    QCOMPARE(user.displayName, QStringLiteral("Ada"));
    QVERIFY(user.username.isEmpty());
    QVERIFY(user.avatarUrl.isEmpty());
}

void TestAccountRecords::counts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("5") << QByteArray(R"({"max_seats":5})") << 5;
    QTest::newRow("5.0") << QByteArray(R"({"max_seats":5.0})") << 5;
    // A fractional value is rejected as a whole: 5.5 gives 0, not a truncated 5, while 5.0 above
    // counts as the integer 5.
    QTest::newRow("5.5") << QByteArray(R"({"max_seats":5.5})") << 0;
    QTest::newRow("string") << QByteArray(R"({"max_seats":"5"})") << 0;
    QTest::newRow("null") << QByteArray(R"({"max_seats":null})") << 0;
    QTest::newRow("absent") << QByteArray(R"({})") << 0;
    // 3000000000 is above the int maximum of 2147483647 and must give 0 instead of a wrapped
    // number.
    QTest::newRow("too large") << QByteArray(R"({"max_seats":3000000000})") << 0;
    // The reader checks type and int range only, so code that uses maxSeats can meet a negative
    // number.
    QTest::newRow("negative") << QByteArray(R"({"max_seats":-2})") << -2;
}

void TestAccountRecords::counts()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(Group::fromJson(json(text.constData())).maxSeats, expected);
}

void TestAccountRecords::flagsTakeOnlyTheLiteral_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << QByteArray(R"({"is_current":true})") << true;
    // There is no truthiness: neither 1 nor the text "true" sets the flag.
    QTest::newRow("1") << QByteArray(R"({"is_current":1})") << false;
    QTest::newRow("string true") << QByteArray(R"({"is_current":"true"})") << false;
    QTest::newRow("false") << QByteArray(R"({"is_current":false})") << false;
}

void TestAccountRecords::flagsTakeOnlyTheLiteral()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);
    QCOMPARE(Session::fromJson(json(text.constData())).isCurrent, expected);
}

void TestAccountRecords::listsKeepOneRecordPerElement()
{
    // The members array holds an object, a number and a null. Bad elements become empty records
    // instead of being skipped, so the size stays 3 and indexes match the JSON array.
    const Group group
        = Group::fromJson(json(R"({"id":"g","members":[{"account_id":"a1","role":"owner"},7,null],
                                                "pending_invitations":[{"id":"i1","invite_code":"C"}]})"));
    QCOMPARE(group.members.size(), 3);
    QCOMPARE(group.members.at(0).accountId, QStringLiteral("a1"));
    QCOMPARE(group.members.at(0).role, QStringLiteral("owner"));
    QVERIFY(group.members.at(1).accountId.isEmpty());
    QVERIFY(group.members.at(2).accountId.isEmpty());
    QCOMPARE(group.pendingInvitations.size(), 1);
    QCOMPARE(group.pendingInvitations.at(0).inviteCode, QStringLiteral("C"));

    // A container of the wrong type gives no records at all; it is not wrapped into a list of one.
    QVERIFY(Group::fromJson(json(R"({"members":{"a":1}})")).members.isEmpty());
    QVERIFY(Group::fromJson(json(R"({"members":"x"})")).members.isEmpty());
}

void TestAccountRecords::profileGroupPresence()
{
    // The presence of the key decides, not its value: null yields a group with default fields, so
    // has_value() alone does not prove that there is a real group.
    const Profile withNull = Profile::fromJson(json(R"({"group":null})"));
    QVERIFY(withNull.group.has_value());
    QVERIFY(withNull.group->id.isEmpty());
    QCOMPARE(withNull.group->memberCount, 0);

    const Profile full = Profile::fromJson(
        json(R"({"id":"p","group":{"id":"g","name":"Home","role":"owner","member_count":3}})"));
    QVERIFY(full.group.has_value());
    QCOMPARE(full.group->name, QStringLiteral("Home"));
    QCOMPARE(full.group->memberCount, 3);
}

void TestAccountRecords::timestamps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<QString>("utc");
    QTest::newRow("Z") << "2024-03-01T12:30:00Z" << true << 0 << "2024-03-01T12:30:00Z";
    // 12:30 at two hours ahead of UTC is 10:30 UTC, and the offset is 2 * 3600 = 7200 seconds.
    QTest::newRow("offset") << "2024-03-01T12:30:00+02:00" << true << 7200 << "2024-03-01T10:30:00Z";
    // Qt::ISODate prints whole seconds, so the .250 is missing from the expected text; the row
    // shows that a fraction is accepted.
    QTest::newRow("fraction") << "2024-03-01T12:30:00.250Z" << true << 0 << "2024-03-01T12:30:00Z";
    QTest::newRow("word") << "yesterday" << false << 0 << "";
    QTest::newRow("empty") << "" << false << 0 << "";
}

void TestAccountRecords::timestamps()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const User user = User::fromJson(QJsonObject { { QStringLiteral("created_at"), text } });
    QCOMPARE(user.createdAt.isValid(), valid);
    // For invalid dates the last two columns are only fillers, so the row ends here.
    if (!valid)
        return;
    QFETCH(int, offsetSeconds);
    // The offset from the text must survive parsing; a reader that converted to UTC at once would
    // give 0 for the "offset" row.
    QCOMPARE(user.createdAt.offsetFromUtc(), offsetSeconds);
    QFETCH(QString, utc);
    QCOMPARE(user.createdAt.toUTC().toString(Qt::ISODate), utc);
}

void TestAccountRecords::fullDeviceAndSession()
{
    const Device device = Device::fromJson(json(R"({"id":"d1","device_name":"desk","platform":"Linux",
        "app_id":"com.tavrin.tallyworth","app_version":"1.0.0","last_sync_at":"2024-05-01T08:00:00Z",
        "device_fingerprint":"abc","created_at":"2024-04-01T08:00:00Z"})"));
    QCOMPARE(device.deviceName, QStringLiteral("desk"));
    QCOMPARE(device.appVersion, QStringLiteral("1.0.0"));
    QVERIFY(device.lastSyncAt.isValid());
    QCOMPARE(device.deviceFingerprint, QStringLiteral("abc"));

    const Session session = Session::fromJson(json(R"({"id":"s","user_agent":"UA","ip_address":"10.0.0.1",
        "last_active_at":"2024-05-01T08:00:00Z","is_current":true})"));
    QCOMPARE(session.ipAddress, QStringLiteral("10.0.0.1"));
    QVERIFY(session.lastActiveAt.isValid());
    QVERIFY(session.isCurrent);
}

void TestAccountRecords::defaultMemberIdMapping()
{
    MinimalBackend backend;
    QCOMPARE(backend.mapMemberId(QStringLiteral("acc-1")), QStringLiteral("acc-1"));
    // QString compares null and empty as equal, so this accepts either as the result.
    QCOMPARE(backend.mapMemberId(QString()), QString());
}

QTEST_GUILESS_MAIN(TestAccountRecords)
#include "tst_accountrecords.moc"
