<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RegisterModel</name>
    <message>
        <source>—Split—</source>
        <translation>—Dividida—</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chk #</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Payee</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Payee / Memo</source>
        <translation>Beneficiario / Nota</translation>
    </message>
    <message>
        <source>Opening Balance</source>
        <translation>Saldo inicial</translation>
    </message>
</context>
<context>
    <name>RegisterScreen</name>
    <message>
        <source>The amount "%1" is too large (at most %2).</source>
        <translation>El importe «%1» es demasiado grande (máximo %2).</translation>
    </message>
    <message>
        <source>The amount "%1" has decimals; this account counts whole units.</source>
        <translation>El importe «%1» tiene decimales; esta cuenta solo admite unidades enteras.</translation>
    </message>
    <message>
        <source>The amount "%1" is not a number.</source>
        <translation>El importe «%1» no es un número.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Conciliar</translation>
    </message>
    <message>
        <source>%1: save  |  Enter: next  |  %2: delete  |  %3: memorize  |  ': copy above</source>
        <translation>%1: guardar  |  Intro: siguiente  |  %2: eliminar  |  %3: memorizar  |  ': copiar de arriba</translation>
    </message>
    <message>
        <source>The transaction could not be saved. Your entry is still in the register.</source>
        <translation>No se pudo guardar la transacción. Lo que escribió sigue en el registro.</translation>
    </message>
    <message>
        <source>Could Not Save</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>Payee is required</source>
        <translation>El beneficiario es obligatorio</translation>
    </message>
    <message>
        <source>The opening balance is changed in the account's settings</source>
        <translation>El saldo inicial se cambia en la configuración de la cuenta</translation>
    </message>
    <message>
        <source>Enter a payment or deposit amount</source>
        <translation>Introduzca un importe de pago o de depósito</translation>
    </message>
    <message>
        <source>Transfer account not found</source>
        <translation>No se encontró la cuenta de la transferencia</translation>
    </message>
    <message>
        <source>A transfer needs another account</source>
        <translation>Una transferencia necesita otra cuenta</translation>
    </message>
    <message>
        <source>Transfers require both accounts to use the same currency</source>
        <translation>Las transferencias requieren que ambas cuentas usen la misma moneda</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Campos borrados</translation>
    </message>
    <message>
        <source>Delete "%1" for %2?</source>
        <translation>¿Eliminar «%1» por %2?</translation>
    </message>
    <message>
        <source>Delete transfer "%1" for %2?

Both sides of the transfer will be deleted.</source>
        <translation>¿Eliminar la transferencia «%1» por %2?

Se eliminarán ambos lados de la transferencia.</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>Eliminar transacción</translation>
    </message>
    <message>
        <source>Could Not Delete</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>The transaction could not be deleted.</source>
        <translation>No se pudo eliminar la transacción.</translation>
    </message>
    <message>
        <source>The cleared mark could not be saved.</source>
        <translation>No se pudo guardar la marca de compensado.</translation>
    </message>
    <message>
        <source>The transaction could not be saved.</source>
        <translation>No se pudo guardar la transacción.</translation>
    </message>
    <message>
        <source>The opening balance cannot be memorized</source>
        <translation>El saldo inicial no se puede memorizar</translation>
    </message>
    <message>
        <source>Cannot memorize: source transaction has an invalid date</source>
        <translation>No se puede memorizar: la transacción de origen tiene una fecha no válida</translation>
    </message>
    <message>
        <source>The recurring transaction could not be saved.</source>
        <translation>No se pudo guardar la transacción periódica.</translation>
    </message>
    <message>
        <source>Transaction memorized as recurring</source>
        <translation>Transacción memorizada como periódica</translation>
    </message>
    <message>
        <source>&amp;Insert New</source>
        <translation>&amp;Insertar nueva</translation>
    </message>
    <message>
        <source>&amp;New Transaction...</source>
        <translation>&amp;Nueva transacción...</translation>
    </message>
    <message>
        <source>Show &amp;Details...</source>
        <translation>Mostrar &amp;detalles...</translation>
    </message>
    <message>
        <source>Edit &amp;Splits...</source>
        <translation>Editar &amp;divisiones...</translation>
    </message>
    <message>
        <source>&amp;Edit in Dialog...</source>
        <translation>&amp;Editar en cuadro de diálogo...</translation>
    </message>
    <message>
        <source>Mark &amp;Uncleared</source>
        <translation>Marcar como no &amp;compensada</translation>
    </message>
    <message>
        <source>Mark &amp;Cleared</source>
        <translation>Marcar como &amp;compensada</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Show columns</source>
        <translation>Mostrar columnas</translation>
    </message>
    <message>
        <source>Reset register layout</source>
        <translation>Restablecer el diseño del registro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is one side of a transfer with %2.

Make it an ordinary transaction? The other side in %2 will be deleted.</source>
        <translation>«%1» es un lado de una transferencia con %2.

¿Convertirla en una transacción normal? Se eliminará el otro lado en %2.</translation>
    </message>
    <message>
        <source>Change Transfer</source>
        <translation>Cambiar transferencia</translation>
    </message>
    <message>
        <source>Create category &quot;%1&quot;?</source>
        <translation>¿Crear la categoría «%1»?</translation>
    </message>
    <message>
        <source>Move the other side of this transfer from %1 to %2?</source>
        <translation>¿Mover el otro lado de esta transferencia de %1 a %2?</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>The transaction you were changing was deleted elsewhere.</source>
        <translation>La transacción que estabas modificando se eliminó en otro lugar.</translation>
    </message>
    <message>
        <source>This account has been deleted; nothing was saved.</source>
        <translation>Esta cuenta se ha eliminado; no se guardó nada.</translation>
    </message>
    <message>
        <source>another account</source>
        <translation>otra cuenta</translation>
    </message>
</context>
<context>
    <name>RegisterWriter</name>
    <message>
        <source>The database could not start the change.</source>
        <translation>La base de datos no pudo iniciar el cambio.</translation>
    </message>
    <message>
        <source>The database refused the change.</source>
        <translation>La base de datos rechazó el cambio.</translation>
    </message>
    <message>
        <source>The database could not complete the change.</source>
        <translation>La base de datos no pudo completar el cambio.</translation>
    </message>
    <message>
        <source>The category "%1" could not be created.</source>
        <translation>No se pudo crear la categoría «%1».</translation>
    </message>
    <message>
        <source>A split line could not be saved.</source>
        <translation>No se pudo guardar una línea de división.</translation>
    </message>
</context>
<context>
    <name>CategoryChoice</name>
    <message>
        <source>%1 (deleted)</source>
        <comment>category</comment>
        <translation>%1 (eliminada)</translation>
    </message>
    <message>
        <source>There is no category &quot;%1&quot;. Choose one from the list, or clear the field to leave it uncategorized.</source>
        <translation>No existe la categoría «%1». Elige una de la lista o vacía el campo para dejarla sin categoría.</translation>
    </message>
    <message>
        <source>Unknown Category</source>
        <translation>Categoría desconocida</translation>
    </message>
</context>
<context>
    <name>RegisterDelegate</name>
    <message>
        <source>&quot;%1&quot; is not a date. Type it as month/day/year.</source>
        <translation>«%1» no es una fecha. Escríbela como mes/día/año.</translation>
    </message>
</context>
</TS>