<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ImportService</name>
    <message>
        <source>The file holds no rows to import.</source>
        <translation>ファイルにインポートする行がありません。</translation>
    </message>
    <message>
        <source>Line %1: too few columns.</source>
        <translation>%1 行目: 列が足りません。</translation>
    </message>
    <message>
        <source>Line %1: the date &quot;%2&quot; cannot be read.</source>
        <translation>%1 行目: 日付「%2」を読み取れません。</translation>
    </message>
    <message>
        <source>Line %1: the amount &quot;%2&quot; cannot be read.</source>
        <translation>%1 行目: 金額「%2」を読み取れません。</translation>
    </message>
    <message>
        <source>%1 (no account header)</source>
        <translation>%1（口座ヘッダーなし）</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>振替</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 を開けません。</translation>
    </message>
    <message>
        <source>%1 holds no QIF transactions.</source>
        <translation>%1 には QIF の取引がありません。</translation>
    </message>
    <message>
        <source>Imported transaction</source>
        <translation>インポートした取引</translation>
    </message>
</context>
</TS>
