inherited F_Recebimento_Titulo_Banco: TF_Recebimento_Titulo_Banco
  Caption = 'Recebimento Título'
  Position = poScreenCenter
  Width = 640
  Height = 480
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
  object Label4: TLabel
    Left = 8
    Top = 98
    Width = 60
    Height = 15
    Caption = 'Histórico'
  end
  object Edit5: TEdit
    Left = 80
    Top = 94
    Width = 60
    Height = 23
  end
  object b_historico: TSpeedButton
    Left = 142
    Top = 94
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object Label_Historico: TLabel
    Left = 170
    Top = 98
    Width = 300
    Height = 15
    Caption = '-'
  end
  object Label5: TLabel
    Left = 8
    Top = 124
    Width = 50
    Height = 15
    Caption = 'Espécie'
  end
  object Edit6: TEdit
    Left = 80
    Top = 120
    Width = 60
    Height = 23
  end
  object b_especie: TSpeedButton
    Left = 142
    Top = 120
    Width = 23
    Height = 23
    Caption = '...'
    Flat = True
  end
  object Label6: TLabel
    Left = 180
    Top = 124
    Width = 70
    Height = 15
    Caption = 'Documento'
  end
  object Edit7: TEdit
    Left = 254
    Top = 120
    Width = 120
    Height = 23
    Text = '-'
  end
  object Label7: TLabel
    Left = 390
    Top = 124
    Width = 30
    Height = 15
    Caption = 'Data'
  end
  object DateEdit1: TDateEdit
    Left = 424
    Top = 120
    Width = 100
    Height = 23
  end
  object Label8: TLabel
    Left = 8
    Top = 150
    Width = 40
    Height = 15
    Caption = 'Total'
  end
  object Label9: TLabel
    Left = 80
    Top = 150
    Width = 120
    Height = 15
    Caption = '0,00'
    Font.Color = clBlue
  end
  object Label14: TLabel
    Left = 210
    Top = 150
    Width = 200
    Height = 15
    Caption = ''
    Font.Color = clBlue
  end
  object GroupBox1: TGroupBox
    Left = 4
    Top = 172
    Width = 620
    Height = 270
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
      Height = 218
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
          Title.Caption = 'Bruto'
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
  object PopupMenu4: TPopupMenu
    object Modifica1: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object Exclui1: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
end
