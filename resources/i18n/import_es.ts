<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImportService</name>
    <message>
        <source>The file holds no rows to import.</source>
        <translation>El archivo no contiene filas para importar.</translation>
    </message>
    <message>
        <source>Line %1: too few columns.</source>
        <translation>Línea %1: faltan columnas.</translation>
    </message>
    <message>
        <source>Line %1: the date &quot;%2&quot; cannot be read.</source>
        <translation>Línea %1: no se puede leer la fecha «%2».</translation>
    </message>
    <message>
        <source>Line %1: the amount &quot;%2&quot; cannot be read.</source>
        <translation>Línea %1: no se puede leer el importe «%2».</translation>
    </message>
    <message>
        <source>%1 (no account header)</source>
        <translation>%1 (sin encabezado de cuenta)</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferencia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <source>%1 holds no QIF transactions.</source>
        <translation>%1 no contiene transacciones QIF.</translation>
    </message>
    <message>
        <source>Imported transaction</source>
        <translation>Transacción importada</translation>
    </message>
</context>
</TS>
