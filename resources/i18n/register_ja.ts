<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>RegisterModel</name>
    <message>
        <source>—Split—</source>
        <translation>—分割—</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Chk #</source>
        <translation>小切手番号</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>支払先</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>支払</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Payee / Memo</source>
        <translation>支払先 / メモ</translation>
    </message>
    <message>
        <source>Opening Balance</source>
        <translation>開始残高</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>The amount "%1" is too large (at most %2).</source>
        <translation>金額「%1」が大きすぎます（上限は %2）。</translation>
    </message>
    <message>
        <source>The amount "%1" has decimals; this account counts whole units.</source>
        <translation>金額「%1」に小数があります。この口座は整数単位のみです。</translation>
    </message>
    <message>
        <source>The amount "%1" is not a number.</source>
        <translation>金額「%1」は数値ではありません。</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>%1: save  |  Enter: next  |  %2: delete  |  %3: memorize  |  ': copy above</source>
        <translation>%1: 保存  |  Enter: 次へ  |  %2: 削除  |  %3: 定期登録  |  ': 上をコピー</translation>
    </message>
    <message>
        <source>The transaction could not be saved. Your entry is still in the register.</source>
        <translation>取引を保存できませんでした。入力内容は登録簿に残っています。</translation>
    </message>
    <message>
        <source>Could Not Save</source>
        <translation>保存できません</translation>
    </message>
    <message>
        <source>Payee is required</source>
        <translation>支払先を入力してください</translation>
    </message>
    <message>
        <source>The opening balance is changed in the account's settings</source>
        <translation>開始残高は口座の設定で変更します</translation>
    </message>
    <message>
        <source>Enter a payment or deposit amount</source>
        <translation>支払額または入金額を入力してください</translation>
    </message>
    <message>
        <source>Transfer account not found</source>
        <translation>振替先の口座が見つかりません</translation>
    </message>
    <message>
        <source>A transfer needs another account</source>
        <translation>振替には別の口座が必要です</translation>
    </message>
    <message>
        <source>Transfers require both accounts to use the same currency</source>
        <translation>振替には両方の口座が同じ通貨である必要があります</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>入力欄をクリアしました</translation>
    </message>
    <message>
        <source>Delete "%1" for %2?</source>
        <translation>「%1」（%2）を削除しますか？</translation>
    </message>
    <message>
        <source>Delete transfer "%1" for %2?

Both sides of the transfer will be deleted.</source>
        <translation>振替「%1」（%2）を削除しますか？

振替の両側が削除されます。</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>取引の削除</translation>
    </message>
    <message>
        <source>Could Not Delete</source>
        <translation>削除できません</translation>
    </message>
    <message>
        <source>The transaction could not be deleted.</source>
        <translation>取引を削除できませんでした。</translation>
    </message>
    <message>
        <source>The cleared mark could not be saved.</source>
        <translation>決済済みの印を保存できませんでした。</translation>
    </message>
    <message>
        <source>The transaction could not be saved.</source>
        <translation>取引を保存できませんでした。</translation>
    </message>
    <message>
        <source>The opening balance cannot be memorized</source>
        <translation>開始残高は定期登録できません</translation>
    </message>
    <message>
        <source>Cannot memorize: source transaction has an invalid date</source>
        <translation>定期登録できません: 元の取引の日付が無効です</translation>
    </message>
    <message>
        <source>The recurring transaction could not be saved.</source>
        <translation>定期取引を保存できませんでした。</translation>
    </message>
    <message>
        <source>Transaction memorized as recurring</source>
        <translation>取引を定期取引として登録しました</translation>
    </message>
    <message>
        <source>&amp;Insert New</source>
        <translation>新規挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;New Transaction...</source>
        <translation>新規取引(&amp;N)...</translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>詳細を表示(&amp;D)...</translation>
    </message>
    <message>
        <source>Edit &amp;Splits...</source>
        <translation>分割を編集(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Edit in Dialog...</source>
        <translation>ダイアログで編集(&amp;E)...</translation>
    </message>
    <message>
        <source>Mark &amp;Uncleared</source>
        <translation>未決済にする(&amp;U)</translation>
    </message>
    <message>
        <source>Mark &amp;Cleared</source>
        <translation>決済済みにする(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Show columns</source>
        <translation>表示する列</translation>
    </message>
    <message>
        <source>Reset register layout</source>
        <translation>登録簿のレイアウトをリセット</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one side of a transfer with %2.

Make it an ordinary transaction? The other side in %2 will be deleted.</source>
        <translation>「%1」は %2 との振替の片側です。

通常の取引にしますか? %2 のもう一方は削除されます。</translation>
    </message>
    <message>
        <source>Change Transfer</source>
        <translation>振替の変更</translation>
    </message>
    <message>
        <source>Create category &quot;%1&quot;?</source>
        <translation>カテゴリ「%1」を作成しますか?</translation>
    </message>
    <message>
        <source>Move the other side of this transfer from %1 to %2?</source>
        <translation>この振替のもう一方を %1 から %2 に移しますか?</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>新しいカテゴリ</translation>
    </message>
    <message>
        <source>The transaction you were changing was deleted elsewhere.</source>
        <translation>変更中の取引は別の場所で削除されました。</translation>
    </message>
    <message>
        <source>This account has been deleted; nothing was saved.</source>
        <translation>この口座は削除されています。何も保存されていません。</translation>
    </message>
    <message>
        <source>another account</source>
        <translation>別の口座</translation>
    </message>
</context>
<context>
    <name>RegisterWriter</name>
    <message>
        <source>The database could not start the change.</source>
        <translation>データベースが変更を開始できませんでした。</translation>
    </message>
    <message>
        <source>The database refused the change.</source>
        <translation>データベースが変更を拒否しました。</translation>
    </message>
    <message>
        <source>The database could not complete the change.</source>
        <translation>データベースが変更を完了できませんでした。</translation>
    </message>
    <message>
        <source>The category "%1" could not be created.</source>
        <translation>カテゴリ「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>A split line could not be saved.</source>
        <translation>分割行を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>CategoryChoice</name>
    <message>
        <source>%1 (deleted)</source>
        <comment>category</comment>
        <translation>%1 (削除済み)</translation>
    </message>
    <message>
        <source>There is no category &quot;%1&quot;. Choose one from the list, or clear the field to leave it uncategorized.</source>
        <translation>カテゴリ「%1」はありません。一覧から選ぶか、欄を空にして未分類のままにしてください。</translation>
    </message>
    <message>
        <source>Unknown Category</source>
        <translation>不明なカテゴリ</translation>
    </message>
</context>
<context>
    <name>RegisterDelegate</name>
    <message>
        <source>&quot;%1&quot; is not a date. Type it as month/day/year.</source>
        <translation>「%1」は日付ではありません。月/日/年の形で入力してください。</translation>
    </message>
</context>
</TS>