inherited F_Recebimento_Titulo_Cheque: TF_Recebimento_Titulo_Cheque
  Caption = 'Detalhes Recebimento'
  Position = poScreenCenter
  Width = 640
  Height = 640
  object Label1: TLabel
    Left = 8
    Top = 48
    Width = 40
    Height = 15
    Caption = 'Conta'
  end
  object Edit3: TEdit
    Left = 80
    Top = 44
    Width = 100
    Height = 23
  end
  object b_conta: TSpeedButton
    Left = 182
    Top = 44
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object Label_Conta: TLabel
    Left = 210
    Top = 48
    Width = 400
    Height = 15
    Caption = ''
  end
  object Label2: TLabel
    Left = 8
    Top = 72
    Width = 40
    Height = 15
    Caption = 'Banco'
  end
  object Label_Banco: TLabel
    Left = 80
    Top = 72
    Width = 240
    Height = 15
    Caption = ''
  end
  object Label3: TLabel
    Left = 330
    Top = 72
    Width = 50
    Height = 15
    Caption = 'Agência'
  end
  object Label_Agencia: TLabel
    Left = 386
    Top = 72
    Width = 230
    Height = 15
    Caption = ''
  end
  object Label_Total: TLabel
    Left = 8
    Top = 100
    Width = 300
    Height = 15
    Caption = '0,00'
    Font.Color = clBlue
  end
  object GroupBox1: TGroupBox
    Left = 4
    Top = 120
    Width = 620
    Height = 230
    Caption = 'Títulos Selecionados'
    object b_modifica: TSpeedButton
      Left = 8
      Top = 18
      Width = 80
      Height = 23
      Caption = 'Modifica'
      Flat = True
    end
    object b_exclui: TSpeedButton
      Left = 92
      Top = 18
      Width = 80
      Height = 23
      Caption = 'Exclui'
      Flat = True
    end
    object DBGrid1: TDBGrid
      PopupMenu = PopupMenu4
      Left = 4
      Top = 46
      Width = 612
      Height = 178
      DataSource = DS_Recebimento_Titulo
      Columns = <
        item
          FieldName = 'CODIGO_ESPECIE'
          Title.Caption = 'Espécie'
          Width = 60
        end
        item
          FieldName = 'NUMERO_TITULO'
          Title.Caption = 'Título'
          Width = 100
        end
        item
          FieldName = 'VALOR_BRUTO'
          Title.Caption = 'Valor'
          Width = 100
        end
        item
          FieldName = 'ACRESCIMOS'
          Title.Caption = 'Acréscimos'
          Width = 100
        end
        item
          FieldName = 'DESCONTOS'
          Title.Caption = 'Descontos'
          Width = 100
        end
        item
          FieldName = 'VALOR_LIQUIDO'
          Title.Caption = 'Líquido'
          Width = 100
        end>
    end
  end
  object GroupBox2: TGroupBox
    Left = 4
    Top = 354
    Width = 620
    Height = 240
    Caption = 'Cheques'
    object SpeedButton1: TSpeedButton
      Left = 8
      Top = 18
      Width = 80
      Height = 23
      Caption = 'Adiciona'
      Flat = True
    end
    object SpeedButton2: TSpeedButton
      Left = 92
      Top = 18
      Width = 80
      Height = 23
      Caption = 'Modifica'
      Flat = True
    end
    object SpeedButton3: TSpeedButton
      Left = 176
      Top = 18
      Width = 80
      Height = 23
      Caption = 'Exclui'
      Flat = True
    end
    object Label_Total_Cheque: TLabel
      Left = 300
      Top = 22
      Width = 120
      Height = 15
      Caption = '0.00'
      Font.Color = clBlue
    end
    object DBGrid2: TDBGrid
      PopupMenu = PopupMenu5
      Left = 4
      Top = 46
      Width = 612
      Height = 188
      DataSource = DS_Cheque_Pre
      Columns = <
        item
          FieldName = 'CODIGO_BANCO'
          Title.Caption = 'Banco'
          Width = 60
        end
        item
          FieldName = 'CODIGO_AGENCIA'
          Title.Caption = 'Agência'
          Width = 60
        end
        item
          FieldName = 'NUMERO_CONTA'
          Title.Caption = 'Conta'
          Width = 90
        end
        item
          FieldName = 'NUMERO_CHEQUE'
          Title.Caption = 'Cheque'
          Width = 80
        end
        item
          FieldName = 'CLIENTE'
          Title.Caption = 'Sacado'
          Width = 200
        end
        item
          FieldName = 'VALOR'
          Title.Caption = 'Valor'
          Width = 90
        end>
    end
  end
  object PopupMenu4: TPopupMenu
    object Modifica1: TMenuItem
      Caption = 'Modifica'
      ShortCut = 13
    end
    object Exclui1: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
  object PopupMenu5: TPopupMenu
    object Adiciona1: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
    object Modifica2: TMenuItem
      Caption = 'Modifica'
      ShortCut = 13
    end
    object Exclui2: TMenuItem
      Caption = 'Exclui'
      ShortCut = 16430
    end
  end
end
