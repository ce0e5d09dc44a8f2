<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MainWindow</name>
    <message>
        <source>Tavrin Tallyworth</source>
        <translation>Tavrin Tallyworth</translation>
    </message>
    <message numerus="yes">
        <source>Auto-posted %n recurring transaction(s)</source>
        <translation>
            <numerusform>Se registró %n transacción recurrente automáticamente</numerusform>
            <numerusform>Se registraron %n transacciones recurrentes automáticamente</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Transaction</source>
        <translation>&amp;Nueva transacción</translation>
    </message>
    <message>
        <source>New &amp;Account</source>
        <translation>Nueva &amp;cuenta</translation>
    </message>
    <message>
        <source>Tavrin &amp;Account...</source>
        <translation>C&amp;uenta de Tavrin...</translation>
    </message>
    <message>
        <source>Sign in or sign up</source>
        <translation>Inicia sesión o regístrate</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Ce&amp;rrar sesión</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Welcome to Tavrin Tallyworth</source>
        <translation>Te damos la bienvenida a Tavrin Tallyworth</translation>
    </message>
    <message>
        <source>Create your first account to get started.</source>
        <translation>Crea tu primera cuenta para empezar.</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>You can also import transactions from a CSV file via File › Import.</source>
        <translation>También puedes importar transacciones desde un archivo CSV en Archivo › Importar.</translation>
    </message>
    <message>
        <source>Manage your account</source>
        <translation>Administra tu cuenta</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Sesión no iniciada</translation>
    </message>
    <message>
        <source>No accounts</source>
        <translation>Sin cuentas</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>Total %1: %2</translation>
    </message>
    <message>
        <source>Opening Balance</source>
        <translation>Saldo inicial</translation>
    </message>
    <message>
        <source>Select an account first</source>
        <translation>Selecciona primero una cuenta</translation>
    </message>
    <message>
        <source>New Account...</source>
        <translation>Nueva cuenta...</translation>
    </message>
</context>
</TS>
