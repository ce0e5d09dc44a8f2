/*
 * Adds nothing to QComboBox but a distinct type; RegisterDelegate configures it.
 */
#include "RegisterComboBox.h"

RegisterComboBox::RegisterComboBox(QWidget *parent) : QComboBox(parent)
{ }
