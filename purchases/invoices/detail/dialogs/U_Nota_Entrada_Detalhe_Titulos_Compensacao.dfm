inherited F_Nota_Entrada_Detalhe_Titulos_Compensacao: TF_Nota_Entrada_Detalhe_Titulos_Compensacao
  Caption = 'Adicionar Títulos a Receber'
  Position = poScreenCenter
  Width = 900
  Height = 420
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Caption = '&Cancela'
      Tag = 2
    end
    object btnAdiciona: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&OK'
      Hint = 'Adiciona à Compensação'
      ShowHint = True
      Tag = 1
    end
  end
  object GroupBox1: TGroupBox
    Left = 0
    Top = 30
    Width = 892
    Height = 360
    Caption = ' Selecionar Títulos '
    object view_Titulo: TDBGrid
      Left = 4
      Top = 16
      Width = 884
      Height = 306
      DataSource = DS_Titulo_Compensacao
      Columns = <
        item
          FieldName = 'SELECIONADO'
          Title.Caption = ' '
          Width = 20
        end
        item
          FieldName = 'CODIGO_EMPRESA'
          Title.Caption = 'Empresa'
          Width = 60
        end
        item
          FieldName = 'CODIGO_EMPRESA_LOCAL'
          Title.Caption = 'Empresa Local'
          Width = 80
        end
        item
          FieldName = 'CODIGO_ESPECIE'
          Title.Caption = 'Espécie'
          Width = 60
        end
        item
          FieldName = 'SEQUENCIAL_TITULO_RECEBER'
          Title.Caption = 'Chave'
          Width = 70
        end
        item
          FieldName = 'NUMERO_TITULO'
          Title.Caption = 'Título'
          Width = 100
        end
        item
          FieldName = 'DATA_EMISSAO'
          Title.Caption = 'Emissão'
          Width = 80
        end
        item
          FieldName = 'DATA_VENCIMENTO'
          Title.Caption = 'Vencimento'
          Width = 80
        end
        item
          FieldName = 'FAVORECIDO'
          Title.Caption = 'Favorecido'
          Width = 200
        end
        item
          FieldName = 'CIFRA'
          Title.Caption = 'Moeda'
          Width = 50
        end
        item
          FieldName = 'VALOR_ABERTO'
          Title.Caption = 'Valor'
          Width = 90
        end>
    end
    object b_MarcarTodos: TSpeedButton
      Left = 4
      Top = 326
      Width = 26
      Height = 26
      Hint = 'Selecionar Todos'
      ShowHint = True
    end
    object b_DesmarcarTodos: TSpeedButton
      Left = 32
      Top = 326
      Width = 26
      Height = 26
      Hint = 'Desmarcar Todos'
      ShowHint = True
    end
    object b_InverterSelecao: TSpeedButton
      Left = 60
      Top = 326
      Width = 26
      Height = 26
      Hint = 'Inverter Seleção'
      ShowHint = True
    end
  end
end
