<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Application</name>
    <message>
        <source>Database Error</source>
        <translation>データベースエラー</translation>
    </message>
    <message>
        <source>Failed to initialize the database.

Data directory: %1

Please check file permissions and try again.</source>
        <translation>データベースを初期化できませんでした。

データフォルダー: %1

ファイルのアクセス権を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <source>The ledger %1 was written by a newer version of Tavrin Tallyworth (schema version %2; this version reads up to %3). It has been left unchanged.

Please use the newer version.</source>
        <translation>台帳 %1 は新しいバージョンの Tavrin Tallyworth で書き込まれています (スキーマ バージョン %2。このバージョンが読めるのは %3 まで)。ファイルは変更していません。

新しいバージョンをお使いください。</translation>
    </message>
    <message>
        <source>%1 is not a Tavrin Tallyworth ledger. It has been left unchanged.

Move it out of the data folder, or restore your ledger from a backup.</source>
        <translation>%1 は Tavrin Tallyworth の台帳ではありません。ファイルは変更していません。

データ フォルダーから移動するか、バックアップから台帳を復元してください。</translation>
    </message>
    <message>
        <source>The ledger %1 is damaged and cannot be opened (%2). It has been left unchanged.

Restore it from a backup.</source>
        <translation>台帳 %1 は壊れているため開けません (%2)。ファイルは変更していません。

バックアップから復元してください。</translation>
    </message>
    <message>
        <source>The ledger %1 cannot be written: %2

Check that the file is not read-only, that the disk has free space and that no other program has it open.</source>
        <translation>台帳 %1 に書き込めません: %2

ファイルが読み取り専用でないこと、ディスクに空きがあること、ほかのプログラムが開いていないことを確認してください。</translation>
    </message>
</context>
</TS>
