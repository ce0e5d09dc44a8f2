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
    <message>
        <source>The import could not start: %1</source>
        <translation>インポートを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>Line %1 could not be written, so nothing was imported: %2</source>
        <translation>%1 行目を書き込めなかったため、何もインポートされませんでした: %2</translation>
    </message>
    <message>
        <source>The import could not be saved, so nothing was imported: %1</source>
        <translation>インポートを保存できなかったため、何もインポートされませんでした: %1</translation>
    </message>
    <message>
        <source>An earlier imported transfer could not be linked, so nothing was imported: %1</source>
        <translation>以前にインポートした振替をリンクできなかったため、何もインポートされませんでした: %1</translation>
    </message>
    <message>
        <source>A split line of &quot;%1&quot; could not be written, so nothing was imported: %2</source>
        <translation>「%1」の分割行を書き込めなかったため、何もインポートされませんでした: %2</translation>
    </message>
    <message>
        <source>A transfer could not be linked, so nothing was imported: %1</source>
        <translation>振替をリンクできなかったため、何もインポートされませんでした: %1</translation>
    </message>
    <message>
        <source>The import stopped, so nothing was imported.</source>
        <translation>インポートが中断されたため、何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>The account &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation>口座「%1」を作成できなかったため、何もインポートされませんでした: %2</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; could not be created, so nothing was imported: %2</source>
        <translation>カテゴリ「%1」を作成できなかったため、何もインポートされませんでした: %2</translation>
    </message>
    <message>
        <source>The transaction &quot;%1&quot; of %2 could not be written, so nothing was imported: %3</source>
        <translation>%2 の取引「%1」を書き込めなかったため、何もインポートされませんでした: %3</translation>
    </message>
</context>
</TS>
