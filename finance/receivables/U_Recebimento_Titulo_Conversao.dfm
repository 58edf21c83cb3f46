inherited F_Recebimento_Titulo_Conversao: TF_Recebimento_Titulo_Conversao
  Caption = 'Detalhes Recebimento'
  Position = poScreenCenter
  Width = 640
  Height = 560
  object Label_Cliente: TLabel
    Left = 8
    Top = 44
    Width = 600
    Height = 15
    Caption = ''
  end
  object GroupBox1: TGroupBox
    Left = 4
    Top = 64
    Width = 620
    Height = 200
    Caption = 'Origem'
    object b_exclui_origem: TSpeedButton
      Left = 8
      Top = 18
      Width = 80
      Height = 23
      Caption = 'E&xclui'
      Hint = 'Exclui o registro corrente'
      ShowHint = True
      Flat = True
    end
    object Label_Total_Origem: TLabel
      Left = 300
      Top = 22
      Width = 150
      Height = 15
      Caption = '0,00'
      Font.Color = clBlue
    end
    object DBGrid1: TDBGrid
      PopupMenu = PopupMenu4
      Left = 4
      Top = 46
      Width = 612
      Height = 148
      DataSource = DS_Recebimento_Titulo
      Columns = <
        item
          FieldName = 'CODIGO_EMPRESA'
          Title.Caption = 'Empresa'
          Width = 60
        end
        item
          FieldName = 'SEQUENCIAL_TITULO_RECEBER'
          Title.Caption = 'Chave'
          Width = 70
        end
        item
          FieldName = 'CODIGO_ESPECIE'
          Title.Caption = 'Espécie'
          Width = 60
        end
        item
          FieldName = 'NUMERO_TITULO'
          Title.Caption = 'Número Titulo'
          Width = 110
        end
        item
          FieldName = 'DATA_VENCIMENTO'
          Title.Caption = 'Vencimento'
          Width = 90
        end
        item
          FieldName = 'VALOR_BRUTO'
          Title.Caption = 'Valor'
          Width = 100
        end>
    end
  end
  object GroupBox2: TGroupBox
    Left = 4
    Top = 270
    Width = 620
    Height = 240
    Caption = 'Destino'
    object b_adiciona: TSpeedButton
      Left = 8
      Top = 18
      Width = 80
      Height = 23
      Caption = '&Adiciona'
      Hint = 'Adiciona registros'
      ShowHint = True
      Flat = True
    end
    object b_modifica: TSpeedButton
      Left = 92
      Top = 18
      Width = 80
      Height = 23
      Caption = '&Modifica'
      Hint = 'Modifica o registro corrente'
      ShowHint = True
      Flat = True
    end
    object b_exclui: TSpeedButton
      Left = 176
      Top = 18
      Width = 80
      Height = 23
      Caption = '&Exclui'
      Hint = 'Exclui o registro corrente'
      ShowHint = True
      Flat = True
    end
    object B_Imprime: TSpeedButton
      Left = 260
      Top = 18
      Width = 80
      Height = 23
      Caption = 'Im&prime'
      Hint = 'Imprime os titulos'
      ShowHint = True
      Flat = True
    end
    object Label_Total_Destino: TLabel
      Left = 400
      Top = 22
      Width = 150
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
      DataSource = DS_Titulo_Destino
      Columns = <
        item
          FieldName = 'CODIGO_EMPRESA'
          Title.Caption = 'Empresa'
          Width = 60
        end
        item
          FieldName = 'SEQUENCIAL_TITULO_RECEBER'
          Title.Caption = 'Chave'
          Width = 70
        end
        item
          FieldName = 'CODIGO_ESPECIE'
          Title.Caption = 'Espécie'
          Width = 60
        end
        item
          FieldName = 'NUMERO_TITULO'
          Title.Caption = 'Número Título'
          Width = 110
        end
        item
          FieldName = 'DATA_VENCIMENTO'
          Title.Caption = 'Vencimento'
          Width = 90
        end
        item
          FieldName = 'VALOR'
          Title.Caption = 'Valor'
          Width = 100
        end>
    end
  end
  object PopupMenu4: TPopupMenu
    object Exclui1: TMenuItem
      Caption = 'E&xclui'
      ShortCut = 16430
    end
  end
  object PopupMenu5: TPopupMenu
    object Adiciona1: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 45
    end
    object Modifica1: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object Exclui2: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
  end
end
