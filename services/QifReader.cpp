/*
 * Turns QIF text into transactions, categories and accounts, and holds the date, amount, category
 * and transfer-marker parsing that this needs. parseQif() settles one day/month order for the
 * whole text, then feeds each cleaned line to a QifParser. The parser gathers fields in members
 * until a "^", a header line or the end of the text closes the record, and the current section
 * decides where that record goes. Records that can't be used are counted, not reported as errors.
 * The public parse functions forward to the same helpers, so single values are read by the same
 * rules as whole files.
 */
#include "QifReader.h"

#include <QSet>
#include <QStringList>

#include <limits>

namespace {

// parseTransferMarker() and transferMarkerPrefix() share this text, but transferMarker() spells it
// out in its own pattern. Change both together, or markers that are written will no longer be
// recognised.
const QString &markerPrefix()
{
    static const QString prefix = QStringLiteral("[\u2192 ");
    return prefix;
}

const QString &currencySymbols()
{
    static const QString symbols = QStringLiteral("$\u20AC\u00A3\u00A5\u00A2");
    return symbols;
}

// Strips leading BOM and CR characters, then surrounding white space.
QStringView cleanLine(QStringView raw)
{
    qsizetype start = 0;
    while (start < raw.size() && (raw.at(start) == QChar(0xFEFF) || raw.at(start) == QLatin1Char('\r')))
        ++start;
    return raw.sliced(start).trimmed();
}

// Calls f with every cleaned, non-empty line of text. CR, LF and CRLF all
// end a line; the empty lines a CRLF seems to leave are skipped like any.
template<typename F>
void forEachLine(QStringView text, F &&f)
{
    const QChar *const data = text.data();
    const qsizetype size = text.size();
    qsizetype start = 0;
    // Runs one step past the last character so that the end of the text closes a line too;
    // otherwise a last line without a line break would be lost.
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && data[i] != QLatin1Char('\n') && data[i] != QLatin1Char('\r'))
            continue;
        const QStringView line = cleanLine(QStringView(data + start, i - start));
        start = i + 1;
        // f returns false to stop the walk early, as the date order scan in parseQif() does. An
        // empty line never reaches f, which lets readLine() take the first character unchecked.
        if (!line.isEmpty() && !f(line))
            return;
    }
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Date text in slash form split into its non-empty pieces.
QStringList datePieces(QStringView value)
{
    QString s = value.trimmed().toString();
    for (QChar &c : s) {
        // The apostrophe counts as a separator because QIF files write years like 1/5'04, which
        // splits into 1, 5 and 04.
        if (c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('\''))
            c = QLatin1Char('/');
    }
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('\t'));
    return s.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}


// Exact decimal to hundredths, halves away from zero, without going through
// a double so that 12.345 gives 1235 and huge texts give no value.
std::optional<qint64> decimalToHundredths(const QString &number)
{
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    const qsizetype dot = number.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? number : number.left(dot);
    const QString fraction = dot < 0 ? QString() : number.mid(dot + 1);
    qint64 value = 0;
    for (QChar c : whole) {
        const int digit = c.unicode() - '0';
        // Tests before multiplying, since signed overflow is undefined. The callers pass only
        // digits and at most one dot, so digit is 0 to 9 here.
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    if (value > limit / 100)
        return std::nullopt;
    value *= 100;
    int cents = 0;
    if (fraction.size() >= 1)
        cents += (fraction.at(0).unicode() - '0') * 10;
    if (fraction.size() >= 2)
        cents += fraction.at(1).unicode() - '0';
    // Only the third decimal decides the rounding: 12.3449 stays 1234. The carry needs no special
    // case, as 0.995 gives 99 + 1 = 100 hundredths.
    if (fraction.size() >= 3 && fraction.at(2).unicode() >= '5')
        ++cents;
    if (value > limit - cents)
        return std::nullopt;
    return value + cents;
}

// The numbers of a date's first three pieces, as datePieces() and toInt()
// give them, and the length of the first; count is the number of pieces.
struct DateNumbers
{
    int values[3] = { 0, 0, 0 };
    qsizetype firstLength = 0;
    int count = 0;
    bool ok = false; // every one of the first three pieces is a number
};

DateNumbers dateNumbers(QStringView text)
{
    DateNumbers numbers;
    // Digits and separators only, the form nearly every file writes: the
    // pieces are the runs of digits, read without building strings.
    const QStringView trimmed = text.trimmed();
    bool plain = !trimmed.isEmpty();
    qsizetype run = 0;
    for (QChar c : trimmed) {
        // Nine digits give at most 999999999, which fits an int, so the second pass can add up the
        // digits without an overflow check.
        if (isDigit(c)) {
            // Longer runs may overflow an int; toInt() decides those.
            if (++run > 9) {
                plain = false;
                break;
            }
        } else if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('\'')) {
            run = 0;
        } else {
            plain = false;
            break;
        }
    }
    if (plain) {
        numbers.ok = true;
        qsizetype i = 0;
        while (i < trimmed.size()) {
            if (!isDigit(trimmed.at(i))) {
                ++i;
                continue;
            }
            const qsizetype start = i;
            int value = 0;
            while (i < trimmed.size() && isDigit(trimmed.at(i)))
                value = value * 10 + (trimmed.at(i++).unicode() - '0');
            // Pieces after the third are counted but not stored. The callers ask for at least
            // three, so a date followed by more numbers still reads.
            if (numbers.count < 3)
                numbers.values[numbers.count] = value;
            if (numbers.count == 0)
                numbers.firstLength = i - start;
            ++numbers.count;
        }
        return numbers;
    }
    // The general way, for text with spaces, letters or long runs. Spaces inside are dropped here,
    // so "1/ 5/2004" gives the same pieces as "1/5/2004".
    const QStringList pieces = datePieces(text);
    numbers.count = int(pieces.size());
    numbers.firstLength = pieces.isEmpty() ? 0 : pieces.constFirst().size();
    numbers.ok = pieces.size() >= 3;
    for (int i = 0; i < 3 && i < pieces.size(); ++i) {
        bool ok = false;
        numbers.values[i] = pieces.at(i).toInt(&ok, 10);
        numbers.ok = numbers.ok && ok;
    }
    return numbers;
}

// True when a cleaned D line's date can only be read day first.
bool readsDayFirst(QStringView line)
{
    if (line.size() < 2 || line.at(0) != QLatin1Char('D'))
        return false;
    const DateNumbers numbers = dateNumbers(line.sliced(1));
    if (numbers.count < 3)
        return false;
    // Only the first two pieces need to be numbers here.
    bool firstTwo = numbers.ok;
    // ok is also false when just the third piece is no number, so the first two are tested again
    // on their own. The count check above guarantees that pieces 0 and 1 exist.
    if (!firstTwo) {
        const QStringList pieces = datePieces(line.sliced(1));
        bool firstOk = false;
        bool secondOk = false;
        pieces.at(0).toInt(&firstOk, 10);
        pieces.at(1).toInt(&secondOk, 10);
        firstTwo = firstOk && secondOk;
    }
    // A first piece of four characters is a year, so 2022-03-24 says nothing about the order.
    // 24/03/2022 does, because no month is above 12.
    return firstTwo && numbers.firstLength != 4 && numbers.values[0] > 12;
}

// Reads year, month, day when the first piece has four characters, otherwise takes the year from
// the third piece and lets order place the other two. With Auto a single date is judged alone:
// 13/04/2022 is 13 April, but 03/04/2022 is 4 March. Text that names no real day gives no value.
std::optional<QDate> parseDate(QStringView text, QifDateOrder order)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const DateNumbers parts = dateNumbers(text);
    if (parts.count < 3 || !parts.ok)
        return std::nullopt;
    const int *numbers = parts.values;
    int year = 0;
    int month = 0;
    int day = 0;
    if (parts.firstLength == 4) {
        year = numbers[0];
        month = numbers[1];
        day = numbers[2];
    } else {
        year = numbers[2];
        const bool dayFirst
            = order == QifDateOrder::DayFirst || (order == QifDateOrder::Auto && numbers[0] >= 13);
        day = dayFirst ? numbers[0] : numbers[1];
        month = dayFirst ? numbers[1] : numbers[0];
    }
    // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950. A year written with more
    // digits but a value below 100 is shifted as well.
    if (year >= 0 && year < 100)
        year += year < 50 ? 2000 : 1900;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<qint64> parseAmount(QStringView text)
{
    // The form nearly every file writes, "-1234.5" or "1234.56", read
    // without building strings: a sign, digits, and a dot with one or two
    // digits after it. Anything else (groups, commas, three decimals,
    // symbols) goes the long way below.
    {
        const QStringView plain = text.trimmed();
        qsizetype i = 0;
        bool negative = false;
        if (i < plain.size() && (plain.at(i) == QLatin1Char('-') || plain.at(i) == QLatin1Char('+')))
            negative = plain.at(i++) == QLatin1Char('-');
        qint64 whole = 0;
        qsizetype digits = 0;
        // Fifteen digits keep whole * 100 far below the qint64 limit. A longer number leaves i
        // short of the end and falls through to the overflow-checked way below.
        while (i < plain.size() && isDigit(plain.at(i)) && digits < 15) {
            whole = whole * 10 + (plain.at(i++).unicode() - '0');
            ++digits;
        }
        qint64 cents = 0;
        qsizetype decimals = -1;
        if (digits > 0 && i < plain.size() && plain.at(i) == QLatin1Char('.')) {
            ++i;
            decimals = 0;
            // Reads up to three decimals so that a count of 3 can stand for "three or more" in the
            // test below.
            while (i < plain.size() && isDigit(plain.at(i)) && decimals < 3) {
                cents = cents * 10 + (plain.at(i++).unicode() - '0');
                ++decimals;
            }
        }
        // Three decimals are left to the long way because the dot may be a group separator:
        // "1.234" means 1234 there. "5." goes there too and gives 500.
        if (digits > 0 && i == plain.size() && decimals != 0 && decimals != 3) {
            const qint64 value = whole * 100 + (decimals == 1 ? cents * 10 : cents);
            return negative ? -value : value;
        }
    }
    QString s = text.trimmed().toString();
    if (s.isEmpty())
        return std::nullopt;
    bool negative = false;
    // Accounting style: brackets negate. A minus sign inside flips the result back, so "(5.00)" is
    // -500 and "(-5.00)" is 500.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    QString stripped;
    stripped.reserve(s.size());
    for (QChar c : std::as_const(s)) {
        // Symbols and spaces go before the sign is looked for, so "$-5" and "-$5" read alike, and
        // spaces used to group digits vanish.
        if (!c.isSpace() && !currencySymbols().contains(c))
            stripped.append(c);
    }
    s = stripped;
    if (s.isEmpty())
        return std::nullopt;
    if (s.startsWith(QLatin1Char('+'))) {
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1Char('-'))) {
        s.remove(0, 1);
        negative = !negative;
    }
    if (s.isEmpty())
        return std::nullopt;

    const qsizetype lastDot = s.lastIndexOf(QLatin1Char('.'));
    const qsizetype lastComma = s.lastIndexOf(QLatin1Char(','));
    QChar decimal;
    QChar group;
    // With both separators present the later one is the decimal: "1.234,56" and "1,234.56" both
    // give 123456.
    if (lastDot >= 0 && lastComma >= 0) {
        decimal = lastDot > lastComma ? QLatin1Char('.') : QLatin1Char(',');
        group = lastDot > lastComma ? QLatin1Char(',') : QLatin1Char('.');
    } else if (lastDot >= 0 || lastComma >= 0) {
        const QChar separator = lastDot >= 0 ? QLatin1Char('.') : QLatin1Char(',');
        const qsizetype position = lastDot >= 0 ? lastDot : lastComma;
        const qsizetype after = s.size() - position - 1;
        // A lone separator is the decimal unless exactly three digits follow: "12,50" gives 1250,
        // but "1,234" gives 123400. At the very start it can't group anything, so ".125" is a
        // decimal and rounds to 13.
        if (s.count(separator) == 1 && (after != 3 || position == 0)) {
            decimal = separator;
        } else {
            group = separator;
            const QStringList parts = s.split(separator);
            // Groups must be well formed: one to three characters first, then exactly three in
            // each part. "1234,567" and "1,23,456" are therefore no amounts.
            if (parts.constFirst().size() < 1 || parts.constFirst().size() > 3)
                return std::nullopt;
            for (qsizetype i = 1; i < parts.size(); ++i) {
                if (parts.at(i).size() != 3)
                    return std::nullopt;
            }
        }
    }

    QString number;
    number.reserve(s.size());
    for (QChar c : std::as_const(s)) {
        if (!group.isNull() && c == group)
            continue;
        if (!decimal.isNull() && c == decimal)
            number.append(QLatin1Char('.'));
        else if (isDigit(c) || c == QLatin1Char('.'))
            number.append(c);
        else
            return std::nullopt;
    }
    // Two dots can remain when the decimal separator occurs twice, as in "1,234.5.6".
    // decimalToHundredths() splits at the first dot and expects only digits around it, so this has
    // to be refused here.
    if (number.isEmpty() || number == QLatin1String(".") || number.count(QLatin1Char('.')) > 1)
        return std::nullopt;
    const std::optional<qint64> value = decimalToHundredths(number);
    if (!value)
        return std::nullopt;
    // Negating can't overflow, because the magnitude is at most the largest qint64.
    return negative ? -*value : *value;
}

// Fills one output and clears the other, so a later L line replaces an earlier one completely.
// What follows the first slash is dropped: "Food/Trip" gives the category "Food", and
// "[Savings]/Trip" gives the transfer account "Savings".
void splitCategoryField(QStringView text, QString &category, QString &transferAccount)
{
    QStringView rest = text.trimmed();
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        rest = rest.first(slash).trimmed();
    if (rest.size() >= 2 && rest.startsWith(QLatin1Char('[')) && rest.endsWith(QLatin1Char(']'))) {
        transferAccount = rest.sliced(1, rest.size() - 2).trimmed().toString();
        category.clear();
    } else {
        category = rest.toString();
        transferAccount.clear();
    }
}

} // namespace

// Unlisted "!Type:" values count as transactions, and an unknown header gives Other, which the
// parser also reads as transactions. Only the types named here are kept out.
QifSection classifyQifHeader(const QString &line)
{
    const QString header = line.trimmed();
    if (header.startsWith(QLatin1String("!Type:"), Qt::CaseInsensitive)) {
        const QString type = header.mid(6).trimmed().toLower();
        if (type == QLatin1String("cat"))
            return QifSection::CategoryList;
        if (type == QLatin1String("class") || type == QLatin1String("memorized")
            || type == QLatin1String("tag") || type == QLatin1String("security")
            || type == QLatin1String("prices"))
            return QifSection::Ignored;
        return QifSection::Transactions;
    }
    if (header.startsWith(QLatin1String("!Account"), Qt::CaseInsensitive))
        return QifSection::AccountList;
    if (header.startsWith(QLatin1String("!Option"), Qt::CaseInsensitive)
        || header.startsWith(QLatin1String("!Clear"), Qt::CaseInsensitive))
        return QifSection::Ignored;
    return QifSection::Other;
}

// Bank is the answer for everything not recognised, including headers that are no "!Type:" line,
// so callers need no error case.
QifAccountType qifAccountType(const QString &line)
{
    const QString header = line.trimmed();
    if (!header.startsWith(QLatin1String("!Type:"), Qt::CaseInsensitive))
        return QifAccountType::Bank;
    const QString type = header.mid(6).trimmed().toLower();
    if (type == QLatin1String("ccard"))
        return QifAccountType::CCard;
    if (type == QLatin1String("invst"))
        return QifAccountType::Invst;
    if (type == QLatin1String("cash"))
        return QifAccountType::Cash;
    if (type == QLatin1String("oth a"))
        return QifAccountType::OthA;
    if (type == QLatin1String("oth l"))
        return QifAccountType::OthL;
    return QifAccountType::Bank;
}

std::optional<QDate> parseQifDate(const QString &text, QifDateOrder order)
{
    return parseDate(text, order);
}

// ImportValues::hundredths() relies on this as well, so a change to the amount rules reaches
// beyond QIF files.
std::optional<qint64> parseQifAmount(const QString &text)
{
    return parseAmount(text);
}

void splitQifCategoryField(const QString &text, QString &category, QString &transferAccount)
{
    splitCategoryField(text, category, transferAccount);
}

QString transferMarker(const QString &accountName)
{
    return QStringLiteral("[\u2192 %1]").arg(accountName);
}

QString transferMarkerPrefix()
{
    return markerPrefix();
}

// Undoes transferMarker(): a memo of the marker for "Savings", a space and "rent" gives
// accountName "Savings" and remainingMemo "rent". The marker must open the memo, and an empty name
// is refused.
std::optional<TransferMarker> parseTransferMarker(const QString &memo)
{
    const QString &prefix = markerPrefix();
    if (!memo.startsWith(prefix))
        return std::nullopt;
    const qsizetype close = memo.indexOf(QLatin1Char(']'), prefix.size());
    if (close < 0)
        return std::nullopt;
    TransferMarker marker;
    marker.accountName = memo.mid(prefix.size(), close - prefix.size());
    if (marker.accountName.isEmpty())
        return std::nullopt;
    qsizetype rest = close + 1;
    // Drops just the one space that sets the marker off from the memo; further spaces belong to
    // the memo and stay.
    if (rest < memo.size() && memo.at(rest) == QLatin1Char(' '))
        ++rest;
    marker.remainingMemo = memo.mid(rest);
    return marker;
}

// Both names must be present, so a transaction read before any account was named is never taken
// for a self transfer.
bool isSelfTransfer(const QifTransaction &transaction)
{
    return !transaction.transferAccount.isEmpty() && !transaction.account.isEmpty()
        && transaction.transferAccount.compare(transaction.account, Qt::CaseInsensitive) == 0;
}

namespace {

// A line-driven state machine for one text: call readLine() for each line in order, then finish()
// once, since finish() moves the result out. m_section chooses how a line is read and where its
// record ends up.
class QifParser
{
public:
    explicit QifParser(QifDateOrder order) : m_order(order) { }

    void readLine(QStringView line)
    {
        const QChar code = line.at(0);
        const QStringView value = line.sliced(1).trimmed();
        if (code == QLatin1Char('!')) {
            // The open record has to be filed before m_section changes, because finishRecord()
            // uses the section to tell what was collected. This also saves a record whose "^" is
            // absent.
            finishRecord();
            const QString header = line.toString();
            m_section = classifyQifHeader(header);
            // Set only by transaction headers, so the type survives an account or category list
            // until the next transaction header replaces it.
            if (m_section == QifSection::Transactions)
                m_accountType = qifAccountType(header);
            return;
        }
        if (code == QLatin1Char('^')) {
            finishRecord();
            return;
        }
        switch (m_section) {
        case QifSection::AccountList:
            if (code == QLatin1Char('N'))
                m_pendingAccount = value.toString();
            return;
        case QifSection::CategoryList:
            if (code == QLatin1Char('N'))
                m_category.name = value.toString();
            else if (code == QLatin1Char('D'))
                m_category.description = value.toString();
            else if (code == QLatin1Char('I'))
                m_category.income = true;
            else if (code == QLatin1Char('E'))
                m_category.income = false;
            return;
        case QifSection::Ignored:
            // Nothing is stored; the flag only lets finishRecord() count the record as ignored.
            m_hasContent = true;
            return;
        case QifSection::Transactions:
        case QifSection::Other:
            readTransactionLine(code, value);
            return;
        }
    }

    QifParseResult finish()
    {
        // The last record may end with the text instead of a "^". After a "^" this call finds
        // nothing collected and adds nothing.
        finishRecord();
        m_result.dateOrder = m_order;
        return std::move(m_result);
    }

private:
    void readTransactionLine(QChar code, QStringView value)
    {
        switch (code.unicode()) {
        case 'D':
            // An unreadable date leaves the flag as it was but still counts as content, so a
            // record without another date is counted as invalid and doesn't vanish silently.
            if (const auto date = parseDate(value, m_order)) {
                m_transaction.date = *date;
                m_hasDate = true;
            }
            break;
        // Both codes set the same amount. When a record has the two, the later readable one wins.
        case 'T':
        case 'U':
            readAmount(value);
            break;
        case 'P':
            m_transaction.payee = value.toString();
            break;
        case 'M':
            m_transaction.memo = value.toString();
            break;
        case 'N':
            m_transaction.number = value.toString();
            break;
        case 'C':
            if (!value.isEmpty()) {
                const QChar flag = value.at(0).toLower();
                if (flag == QLatin1Char('x') || flag == QLatin1Char('*') || flag == QLatin1Char('c')) {
                    m_transaction.cleared = true;
                } else if (flag == QLatin1Char('r')) {
                    m_transaction.cleared = true;
                    m_transaction.reconciled = true;
                }
            }
            break;
        case 'L':
            splitCategoryField(value, m_transaction.category, m_transaction.transferAccount);
            break;
        // The text is dropped, yet the line counts as content, unlike the codes under default,
        // which return before the flag is set.
        case 'A':
            break;
        case 'Y':
            m_transaction.security = value.toString();
            break;
        case 'S':
            // An S line opens a split and also ends the one before it, which has no end mark of
            // its own. m_inSplit is set afterwards, so the first S of a record appends no empty
            // split.
            finishSplit();
            m_inSplit = true;
            splitCategoryField(value, m_split.category, m_split.transferAccount);
            break;
        case 'E':
            if (m_inSplit)
                m_split.memo = value.toString();
            break;
        case '$':
            // Inside a split this is the split's share and must not touch the record's amount;
            // before any S line it is read as the amount of the record itself.
            if (m_inSplit) {
                if (const auto amount = parseAmount(value))
                    m_split.amount = *amount;
            } else {
                readAmount(value);
            }
            break;
        default:
            return; // K, Q, I, O and the like carry nothing we keep
        }
        m_hasContent = true;
    }

    void readAmount(QStringView value)
    {
        if (const auto amount = parseAmount(value)) {
            m_transaction.amount = *amount;
            m_hasAmount = true;
        }
    }

    void finishSplit()
    {
        if (m_inSplit)
            m_transaction.splits.append(std::move(m_split));
        // Replaces the moved-from split so that the next one starts with no leftover memo or
        // amount.
        m_split = QifSplit();
    }

    // Files what was collected by the current section, then clears the per-record state whatever
    // the section was. Calling it with nothing collected is harmless, which happens whenever a
    // header follows a "^".
    void finishRecord()
    {
        finishSplit();
        // The split state belongs to one record: the next record's lines
        // must never land in a split.
        m_inSplit = false;
        switch (m_section) {
        case QifSection::AccountList:
            // A named record makes that account current for all transactions that follow; a record
            // without a name leaves the current one in place.
            if (!m_pendingAccount.isEmpty()) {
                m_currentAccount = m_pendingAccount;
                m_currentAccountListed = false;
            }
            m_pendingAccount.clear();
            break;
        case QifSection::CategoryList:
            if (!m_category.name.isEmpty())
                m_result.categories.append(m_category);
            m_category = QifCategory();
            break;
        case QifSection::Ignored:
            if (m_hasContent)
                ++m_result.ignoredRecords;
            break;
        case QifSection::Transactions:
        case QifSection::Other:
            if (m_hasContent) {
                // Both a date and an amount are required. A record with only one of them is
                // counted but leaves no transaction and doesn't list its account.
                if (!m_hasDate || !m_hasAmount) {
                    ++m_result.invalidRecords;
                } else {
                    m_transaction.account = m_currentAccount;
                    m_result.transactions.append(std::move(m_transaction));
                    // An account is listed at its first valid transaction, not when it is named,
                    // because the "!Type:" header that gives its type usually follows the account
                    // block. The flag spares later transactions the lower-casing and lookup.
                    if (!m_currentAccount.isEmpty() && !m_currentAccountListed) {
                        m_currentAccountListed = true;
                        const QString key = m_currentAccount.toLower();
                        // Names differing only in case are one account: after "Savings", a block
                        // named "SAVINGS" adds no second entry, and the first spelling and type
                        // stay.
                        if (!m_seenAccounts.contains(key)) {
                            m_seenAccounts.insert(key);
                            m_result.accounts.append(QifAccount { m_currentAccount, m_accountType });
                        }
                    }
                }
            }
            break;
        }
        m_transaction = QifTransaction();
        m_hasContent = false;
        m_hasDate = false;
        m_hasAmount = false;
    }

    QifDateOrder m_order;
    QifParseResult m_result;
    // Other is read like transactions, so records before the first header are kept.
    QifSection m_section = QifSection::Other;
    QString m_currentAccount;
    bool m_currentAccountListed = false; // its first transaction has been read
    QString m_pendingAccount;
    QifAccountType m_accountType = QifAccountType::Bank;
    QifTransaction m_transaction;
    QifSplit m_split;
    bool m_inSplit = false;
    QifCategory m_category;
    bool m_hasContent = false;
    bool m_hasDate = false;
    bool m_hasAmount = false;
    QSet<QString> m_seenAccounts; // lower-cased
};

} // namespace

QifParseResult parseQif(const QString &text, QifDateOrder order)
{
    // One clear date settles the order for the whole text, including lines before it: with
    // 25/04/2022 anywhere, an earlier 03/04/2022 is 3 April. Without such a line the order is
    // month first. The parser thus never gets Auto from here, and dateOrder in the result names
    // the order used.
    if (order == QifDateOrder::Auto) {
        order = QifDateOrder::MonthFirst;
        forEachLine(text, [&order](QStringView line) {
            if (!readsDayFirst(line))
                return true;
            order = QifDateOrder::DayFirst;
            return false;
        });
    }
    QifParser parser(order);
    forEachLine(text, [&parser](QStringView line) {
        parser.readLine(line);
        return true;
    });
    return parser.finish();
}
