object F_FiltroGlobal2: TF_FiltroGlobal2
  Caption = 'Filtro'
  Left = 0
  Top = 0
  Width = 620
  Height = 320
  inherited ToolBar1: TToolBar
    object B_OK: TSpeedButton
      Left = 0
      Top = 0
      Width = 58
      Height = 26
      Caption = '&OK'
      ShowHint = True
      Flat = True
    end
    object B_Cancela: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Cancela'
      ShowHint = True
      Flat = True
    end
  end
  object Grade_Criterio: TDBGrid
    Align = alClient
    DataSource = DS_Criterio
    Columns = <
      item
        FieldName = 'CONECTOR'
        PickList.Strings = (
          'E'
          'OU')
        Title.Caption = 'Critério de Seleção'
        Width = 90
      end
      item
        FieldName = 'CAMPO'
        Title.Caption = 'Campo'
        Width = 160
      end
      item
        FieldName = 'OPERADOR'
        PickList.Strings = (
          'CONTENDO'
          'DENTRO'
          'DIFERENTE'
          'ENTRE'
          'FINALIZADO'
          'IGUAL'
          'INICIADO'
          'MAIOR'
          'MAIOR IGUAL'
          'MENOR'
          'MENOR IGUAL'
          'NULO')
        Title.Caption = 'Operador'
        Width = 100
      end
      item
        FieldName = 'VALOR1'
        Title.Caption = 'Valor'
        Width = 120
      end
      item
        FieldName = 'VALOR2'
        ReadOnly = True
        Title.Caption = 'Valor'
        Width = 120
      end>
  end
  object DBNavigator1: TPanel
    Align = alBottom
    Height = 28
    BevelOuter = bvNone
    object nbInsert: TSpeedButton
      Left = 0
      Top = 2
      Width = 24
      Height = 24
      Caption = '+'
      Hint = 'Inserir registro'
      ShowHint = True
      Flat = True
    end
    object nbDelete: TSpeedButton
      Left = 26
      Top = 2
      Width = 24
      Height = 24
      Caption = '-'
      Hint = 'Excluir registro'
      ShowHint = True
      Flat = True
    end
  end
end
