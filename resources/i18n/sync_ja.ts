<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QObject</name>
    <message>
        <source>Failed to share account (HTTP %1)</source>
        <translation>アカウントを共有できませんでした (HTTP %1)</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>The changes from the server could not be saved to the ledger.</source>
        <translation>サーバーからの変更を台帳に保存できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) from the server could not be saved; they will be retried at the next sync.</source>
        <translation>
            <numerusform>サーバーからの %n 件の変更を保存できませんでした。次回の同期で再試行します。</numerusform>
        </translation>
    </message>
</context>
</TS>
