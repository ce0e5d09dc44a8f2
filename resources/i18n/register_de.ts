<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RegisterModel</name>
    <message>
        <source>—Split—</source>
        <translation>—Aufgeteilt—</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Chk #</source>
        <translation>Scheck-Nr.</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Einzahlung</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Abg.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Payee / Memo</source>
        <translation>Empfänger / Notiz</translation>
    </message>
    <message>
        <source>Opening Balance</source>
        <translation>Anfangssaldo</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>The amount "%1" is too large (at most %2).</source>
        <translation>Der Betrag „%1“ ist zu groß (höchstens %2).</translation>
    </message>
    <message>
        <source>The amount "%1" has decimals; this account counts whole units.</source>
        <translation>Der Betrag „%1“ hat Nachkommastellen; dieses Konto rechnet nur in ganzen Einheiten.</translation>
    </message>
    <message>
        <source>The amount "%1" is not a number.</source>
        <translation>Der Betrag „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <source>%1: save  |  Enter: next  |  %2: delete  |  %3: memorize  |  ': copy above</source>
        <translation>%1: speichern  |  Eingabe: weiter  |  %2: löschen  |  %3: merken  |  ': von oben kopieren</translation>
    </message>
    <message>
        <source>The transaction could not be saved. Your entry is still in the register.</source>
        <translation>Die Buchung konnte nicht gespeichert werden. Ihre Eingabe steht noch im Register.</translation>
    </message>
    <message>
        <source>Could Not Save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Payee is required</source>
        <translation>Empfänger ist erforderlich</translation>
    </message>
    <message>
        <source>The opening balance is changed in the account's settings</source>
        <translation>Der Anfangssaldo wird in den Kontoeinstellungen geändert</translation>
    </message>
    <message>
        <source>Enter a payment or deposit amount</source>
        <translation>Geben Sie einen Zahlungs- oder Einzahlungsbetrag ein</translation>
    </message>
    <message>
        <source>Transfer account not found</source>
        <translation>Konto für die Umbuchung nicht gefunden</translation>
    </message>
    <message>
        <source>A transfer needs another account</source>
        <translation>Eine Umbuchung braucht ein anderes Konto</translation>
    </message>
    <message>
        <source>Transfers require both accounts to use the same currency</source>
        <translation>Umbuchungen erfordern, dass beide Konten dieselbe Währung verwenden</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Felder geleert</translation>
    </message>
    <message>
        <source>Delete "%1" for %2?</source>
        <translation>„%1“ über %2 löschen?</translation>
    </message>
    <message>
        <source>Delete transfer "%1" for %2?

Both sides of the transfer will be deleted.</source>
        <translation>Umbuchung „%1“ über %2 löschen?

Beide Seiten der Umbuchung werden gelöscht.</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>Buchung löschen</translation>
    </message>
    <message>
        <source>Could Not Delete</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The transaction could not be deleted.</source>
        <translation>Die Buchung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The cleared mark could not be saved.</source>
        <translation>Die Markierung „abgeglichen“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The transaction could not be saved.</source>
        <translation>Die Buchung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The opening balance cannot be memorized</source>
        <translation>Der Anfangssaldo kann nicht gemerkt werden</translation>
    </message>
    <message>
        <source>Cannot memorize: source transaction has an invalid date</source>
        <translation>Merken nicht möglich: Die Ausgangsbuchung hat ein ungültiges Datum</translation>
    </message>
    <message>
        <source>The recurring transaction could not be saved.</source>
        <translation>Die wiederkehrende Buchung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Transaction memorized as recurring</source>
        <translation>Buchung als wiederkehrend gemerkt</translation>
    </message>
    <message>
        <source>&amp;Insert New</source>
        <translation>Neu &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;New Transaction...</source>
        <translation>&amp;Neue Buchung...</translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>&amp;Details anzeigen...</translation>
    </message>
    <message>
        <source>Edit &amp;Splits...</source>
        <translation>&amp;Aufteilung bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Edit in Dialog...</source>
        <translation>Im Dialog &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Mark &amp;Uncleared</source>
        <translation>Als nicht &amp;abgeglichen markieren</translation>
    </message>
    <message>
        <source>Mark &amp;Cleared</source>
        <translation>Als &amp;abgeglichen markieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show columns</source>
        <translation>Spalten anzeigen</translation>
    </message>
    <message>
        <source>Reset register layout</source>
        <translation>Registerlayout zurücksetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one side of a transfer with %2.

Make it an ordinary transaction? The other side in %2 will be deleted.</source>
        <translation>„%1“ ist eine Seite einer Umbuchung mit %2.

In eine gewöhnliche Buchung umwandeln? Die andere Seite in %2 wird gelöscht.</translation>
    </message>
    <message>
        <source>Change Transfer</source>
        <translation>Umbuchung ändern</translation>
    </message>
    <message>
        <source>Create category &quot;%1&quot;?</source>
        <translation>Kategorie „%1“ anlegen?</translation>
    </message>
    <message>
        <source>Move the other side of this transfer from %1 to %2?</source>
        <translation>Die andere Seite dieser Umbuchung von %1 nach %2 verschieben?</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>The transaction you were changing was deleted elsewhere.</source>
        <translation>Die Buchung, die Sie geändert haben, wurde an anderer Stelle gelöscht.</translation>
    </message>
    <message>
        <source>This account has been deleted; nothing was saved.</source>
        <translation>Dieses Konto wurde gelöscht; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>another account</source>
        <translation>ein anderes Konto</translation>
    </message>
</context>
<context>
    <name>RegisterWriter</name>
    <message>
        <source>The database could not start the change.</source>
        <translation>Die Datenbank konnte die Änderung nicht beginnen.</translation>
    </message>
    <message>
        <source>The database refused the change.</source>
        <translation>Die Datenbank hat die Änderung abgelehnt.</translation>
    </message>
    <message>
        <source>The database could not complete the change.</source>
        <translation>Die Datenbank konnte die Änderung nicht abschließen.</translation>
    </message>
    <message>
        <source>The category "%1" could not be created.</source>
        <translation>Die Kategorie „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A split line could not be saved.</source>
        <translation>Eine Aufteilungszeile konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CategoryChoice</name>
    <message>
        <source>%1 (deleted)</source>
        <comment>category</comment>
        <translation>%1 (gelöscht)</translation>
    </message>
    <message>
        <source>There is no category &quot;%1&quot;. Choose one from the list, or clear the field to leave it uncategorized.</source>
        <translation>Es gibt keine Kategorie „%1“. Wählen Sie eine aus der Liste oder leeren Sie das Feld, um ohne Kategorie zu buchen.</translation>
    </message>
    <message>
        <source>Unknown Category</source>
        <translation>Unbekannte Kategorie</translation>
    </message>
</context>
<context>
    <name>RegisterDelegate</name>
    <message>
        <source>&quot;%1&quot; is not a date. Type it as month/day/year.</source>
        <translation>„%1“ ist kein Datum. Geben Sie es als Monat/Tag/Jahr ein.</translation>
    </message>
</context>
</TS>